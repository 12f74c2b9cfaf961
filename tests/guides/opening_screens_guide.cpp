#include "screens/character_selection.h"
#include "screens/main_screen.h"
#include "support/player.h"

namespace game {
namespace {

/// Takes the child that is on show, where there is one.
void pressPlay(Player& player) {
    if (const Sprite* play = Player::seen("MS_PlayBtn.png"); play && play->scale().x >= 1) {
        player.tap(play);
    }
}

void leaveTitle(Player& player) {
    if (const Sprite* stay = Player::seen("QuitPopupBtn_2.png")) {
        player.tap(stay);
        player.wait(0.5);
    } else {
        pressPlay(player);
    }
}

const Guide kTitleGuide{typeid(MainScreen), leaveTitle};
const Guide kSelectionGuide{typeid(Character_Selection), pressPlay};

} // namespace
} // namespace game
