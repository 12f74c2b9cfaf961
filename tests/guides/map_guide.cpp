#include "screens/level_screen.h"
#include "support/player.h"

namespace game {
namespace {

constexpr double kMiddle = 384;
constexpr double kLongestDrag = 300;
constexpr double kWellInView = 250;

bool isOpenBuilding(const Sprite* building) {
    const auto padlocks = Player::findAll("Lvl_Lock_1.png");
    return isAvailable(building) && std::none_of(padlocks.begin(), padlocks.end(), [building](const Sprite* lock) {
               return lock->visible() && lock->opacity() > 0 && lock->position() == building->position();
           });
}

/// The rooms that are open, and the school buildings, from the first level on.
std::vector<const Sprite*> openPlaces() {
    std::vector<const Sprite*> open;
    for (int room = 1; room <= 4; ++room) {
        if (const Sprite* overlay = Player::find(numbered("LS_Home_1_DarkPart_%d.png", room)); !overlay->visible()) {
            open.push_back(overlay);
        }
    }
    for (int level = kFirstSchoolLevel; level <= 11; ++level) {
        if (const Sprite* building = Player::find(numbered("LS_Home_%d.png", level)); isOpenBuilding(building)) {
            open.push_back(building);
        }
    }
    return open;
}

bool someoneIsOnTheMove() {
    const auto walkers = Player::findAll("Char?_BackSide_Anim_?.png");
    return Player::find("LS_Bus_*_1.png")->busy() ||
           std::any_of(walkers.begin(), walkers.end(), [](const Sprite* child) { return child->busy(); });
}

/// Brings a place of the map into view a drag at a time, then taps it.
void scrollToAndTap(Player& player, const Sprite* place) {
    const double off = kMiddle - Player::centreOf(place).y;
    if (std::abs(off) < kWellInView) {
        return player.tap(place);
    }
    const double drag = std::clamp(off, -kLongestDrag, kLongestDrag);
    player.drag({512, kMiddle - drag / 2}, {512, kMiddle + drag / 2});
}

/// Answers a popup, watches the bus ride, opens the gate when the bus has parked, or enters the furthest level that is
/// open.
void nextStep(Player& player) {
    if (const Sprite* later = Player::seen("RatePopupBtn1.png"); later && later->scale().x >= 1) {
        player.tap(later);
        player.wait(1.2);
    } else if (const Sprite* ok = Player::seen("CommingSoonPopup_OKBtn.png")) {
        player.wait(0.6);
        player.tap(ok);
        player.wait(0.6);
    } else if (someoneIsOnTheMove()) {
        player.shot("on the move"); // the bus drives, and the children walk, by themselves
    } else if (const Sprite* ring = Player::find("round_Indicator.png"); ring->visible()) {
        scrollToAndTap(player, ring);
    } else if (const auto open = openPlaces(); !open.empty()) {
        scrollToAndTap(player, open.back());
    }
}

const Guide kMapGuide{typeid(LevelScreen), nextStep};

} // namespace
} // namespace game
