/*
 * Cooks the burger by acting on the first match in a chain of pictures, one step per call. A
 * visible ring comes before everything else.
 */
#include "activities/food_science/burger_view.h"
#include "support/player.h"

namespace game {
namespace {

constexpr Vec2 kStove{244, 360};
constexpr Vec2 kDish{513, 380};

void nextStep(Player& player) {
    if (Sprite* ring = Player::seen("round_Indicator.png")) {
        player.tap(ring);
        player.wait(0.3);
        player.shot("tapped");
    } else if (Sprite* pan = Player::offered("Burger_Panel_Pan.png")) {
        player.drag(pan, kStove);
    } else if (Sprite* oil = Player::offered("Burger_Panel_Oil.png")) {
        player.drag(oil, kStove);
        player.wait(2);
        player.shot("pouring");
    } else if (Sprite* bread = Player::offered("Burger_Panel_Bred.png")) {
        // Until the fried patty shows, an offered bread makes this step do nothing; the raw patty
        // below is not tried either.
        if (Player::seen("Burger_Panel_Burger_Fry.png")) { // a good cook lets the patty brown
            player.drag(bread, kDish);
        }
    } else if (Sprite* patty = Player::offered("Burger_Panel_Burger_unfrye.png")) {
        player.drag(patty, kStove);
    }
}

const Guide kGuide{typeid(BurgerView), nextStep};

} // namespace
} // namespace game
