/*
 * Plays the dressing-up screen one action per call: the first picture in the errand table that is
 * on offer is dragged to its target, and the door is tapped only when none of them is. No progress
 * is stored, so the table's order alone decides what comes first.
 */
#include "activities/home/dressup.h"
#include "support/player.h"

namespace game {
namespace {

struct Errand {
    const char* picture;
    Vec2 finger; ///< where to take it
};

constexpr Vec2 kBasket{122, 280};
constexpr Vec2 kChest{600, 450};
constexpr Vec2 kFeet{600, 160};

constexpr std::array<Errand, 9> kErrands{{
    {"DP_Char_?_Use_Night_Shirt.png", kBasket},
    {"DP_Char_?_Use_Night_Pent.png", kBasket},
    {"DP_Char_?_Use_Night_Shoes.png", kBasket},
    {"DP_Char_?_Shirt_Thumb.png", kChest},
    {"DP_Char_?_Pent_Thumbs.png", {600, 350}},
    {"DP_Char_2_Coat.png", kChest},
    {"DP_Char_?_Panel_Ribbon.png", {600, 490}},
    {"DP_Char_?_Panel_Socks.png", kFeet},
    {"DP_Char_?_Panel_Shoes.png", kFeet},
}};

void nextStep(Player& player) {
    // Returning after one drag makes the next call search from the top again, so night clothes
    // still on offer go to the basket before new ones are put on.
    for (const Errand& errand : kErrands) {
        if (const Sprite* garment = Player::offered(errand.picture)) {
            player.drag(garment, errand.finger);
            player.wait(0.3);
            return;
        }
    }
    if (const Sprite* door = Player::offered("DP_Door_Close.png")) {
        player.tap(door);
    }
}

const Guide kGuide{typeid(Dressup), nextStep};

} // namespace
} // namespace game
