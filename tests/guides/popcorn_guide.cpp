/*
 * Makes popcorn one action per call. A visible ring is tapped first, then a box colour is chosen
 * on the popup, then the flavour bottle is taken to the box, and only after these are the things
 * for the cooker tried, in table order. Each drag is followed by its own pause, so that the
 * picture shows what came of it.
 */
#include "activities/food_science/popcorn_view.h"
#include "support/player.h"

namespace game {
namespace {

constexpr Vec2 kOverTheCooker{248, 510};
constexpr Vec2 kOverTheBox{517, 560};

/// All that goes to the cooker, and when it is best to look at what comes of it.
constexpr std::array<std::pair<const char*, Seconds>, 6> kForTheCooker{{
    {"Burger_Panel_Oil.png", 2},
    {"Popcorn_grill_Spoon.png", 0.45},
    {"Popcorn_PanelCornPackate.png", 0.9},
    {"Popcorn_Dana_Taveto.png", 0.55},
    {"Popcorn_Move_Tava_1.png", 1.4},
    {"Popcorn_Cooker_Panel_Cap.png", 4.5},
}};

void dragAndWatch(Player& player, const Sprite* thing, Vec2 target, Seconds watch) {
    player.drag(thing, target);
    player.wait(watch);
    player.shot("cooking");
}

void nextStep(Player& player) {
    if (Sprite* ring = Player::seen("round_Indicator.png")) {
        player.tap(ring);
    } else if (Player::seen("Popcorn_Popup.png")) {
        // While the popup is seen the step ends in this branch, even if no choice is found, so
        // nothing else is dragged meanwhile.
        player.wait(1.5);
        if (Sprite* colour = Player::seen(player.boardChoice("Popcorn_Popup_Box_color_%d.png", 2))) {
            player.tap(colour); // its badge first, if it has one
            player.wait(1);
        }
    } else if (Sprite* bottle = Player::offered("Popcorn_Panel_FlavorBottol_2.png")) {
        dragAndWatch(player, bottle, kOverTheBox, 1.05);
    } else {
        for (const auto& [picture, watch] : kForTheCooker) {
            if (Sprite* thing = Player::offered(picture)) {
                return dragAndWatch(player, thing, kOverTheCooker, watch);
            }
        }
    }
}

const Guide kGuide{typeid(PopCornView), nextStep};

} // namespace
} // namespace game
