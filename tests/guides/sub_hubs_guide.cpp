#include "activities/food_science/sub_hub.h"
#include "support/player.h"

namespace game {
namespace {

/// Takes the first door; a test that wants the other one taps it itself.
void enterFirstDoor(Player& player) {
    for (const char* door : {"Food_LS_Level_1.png", "Science_LS_Level_1.png"}) {
        if (const Sprite* icon = Player::seen(door)) {
            return player.tap(icon);
        }
    }
}

const Guide kFoodGuide{typeid(LevelScreen_FoodView), enterFirstDoor};
const Guide kScienceGuide{typeid(LevelScreen_ScienceView), enterFirstDoor};

} // namespace
} // namespace game
