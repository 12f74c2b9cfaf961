#include "activities/food_science/science_lava_experiment.h"
#include "support/player.h"

namespace game {
namespace {

constexpr Vec2 kSandBox{913, 448};
/// Held above the finger by these, the scoop and the bottle meet the ring when the finger is this far below it.
constexpr double kScoopLift = 65;
constexpr double kBottleLift = 55;

Sprite* targetRing() {
    for (Sprite* ring : Player::allSeen("round_Indicator.png")) {
        if (ring->scale() == Vec2{0.8, 0.8}) {
            return ring;
        }
    }
    return nullptr;
}

/// Picks a thing up and takes it to the ring that its pick shows, so that the thing, held `lift` above the finger,
/// comes down on it.
void carryToTheRing(Player& player, const Sprite* thing, double lift = 0) {
    player.press(Player::centreOf(thing));
    if (const Sprite* ring = targetRing()) {
        player.slideTo(Player::centreOf(ring) - Vec2{0, lift});
    }
    player.lift();
    player.wait(0.4);
    player.shot("poured");
}

void nextStep(Player& player) {
    if (const Sprite* board = Player::seen("Scie_Lava_Color_Popup.png"); board && board->opacity() == 255) {
        if (const Sprite* colour = Player::seen(player.boardChoice("Scie_Lava_Color_Bottol_%d.png", 3))) {
            player.tap(colour); // its badge first, if it has one
            player.wait(1);
        }
    } else if (const Sprite* bottle = Player::offered("Scie_Lava_Move_Bottol_Color_?.png")) {
        carryToTheRing(player, bottle, kBottleLift);
    } else if (const Sprite* scoop = Player::offered("Scie_Lava_Move_Tool_2_1.png")) {
        carryToTheRing(player, scoop, kScoopLift);
    } else {
        for (int number = 1; number <= 7; ++number) {
            const Sprite* tool = Player::offered(numbered("Scie_Lava_PanelTool_%d.png", number));
            if (!tool) {
                continue;
            }
            if (number == 2) {
                player.tap(kSandBox);
                player.wait(1.7);
            } else if (number == 6) {
                player.tap(tool);
                player.wait(0.5);
            } else {
                carryToTheRing(player, tool);
            }
            return;
        }
    }
}

const Guide kGuide{typeid(Science_Lava_Experiment), nextStep};

} // namespace
} // namespace game
