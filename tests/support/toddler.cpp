/*
 * Throws random gestures at the game through the player, with every choice drawn from one seeded
 * generator. Each gesture picks its targets from what is visible at that moment, ends with the
 * finger up, and is followed by a short random pause.
 */
#include "support/toddler.h"

namespace game {

void Toddler::gesture() {
    const int kind = roll(1, 100);
    // The bounds are cumulative: a roll of 1 to 30 pokes once, 31 to 45 pokes twice, 46 to 80
    // wanders, and so on, so double pokes come up 15 times in 100.
    if (kind <= 30) {
        poke(somewhere());
    } else if (kind <= 45) {
        const Vec2 point = somewhere();
        poke(point);
        player_.wait(roll(0, 12) * Director::kStep);
        poke(point);
    } else if (kind <= 80) {
        wander(roll(1, 3));
        player_.lift();
    } else if (kind <= 88) {
        wander(1);
        // The condition never holds, so the rubbing lasts for its whole patience of 0.1 to 0.9
        // seconds.
        player_.rubAt(
            somewhere(), [] { return false; }, roll(3, 80), roll(1, 9) / 10.0);
        player_.lift();
    } else if (kind <= 93) {
        // It takes the grown-up's finger for the start of a step and lets go.
        player_.playStepLettingGoAfter(roll(1, 30));
    } else if (kind <= 96) {
        wander(roll(0, 1));
        minimise();
    } else {
        player_.pressBack();
    }
    player_.wait(roll(0, 9) == 0 ? roll(0, 15) / 10.0 : roll(0, 8) * Director::kStep);
}

Vec2 Toddler::somewhere() {
    auto things = Player::allSeen("*");
    // Sprites as wide as the design or wider are left out, since aiming at the middle of a
    // backdrop hits nothing in particular.
    std::erase_if(things, [](const Sprite* sprite) { return sprite->size().x >= kDesignSize.x; });
    if (things.empty() || roll(0, 1) == 0) {
        return {roll(-128, 1152), roll(0, 768)};
    }
    return Player::centreOf(things[roll(0, static_cast<int>(things.size()) - 1)]) + Vec2{roll(-15, 15), roll(-15, 15)};
}

void Toddler::poke(Vec2 point) {
    player_.press(point);
    player_.lift();
}

void Toddler::wander(int legs) {
    // The finger is still down on return, even with no legs, so each caller has to lift it.
    player_.press(somewhere());
    for (; legs > 0; --legs) {
        // Tools ride above the finger, so aim low now and then; and now and then the finger leaps.
        const Vec2 goal = somewhere() - Vec2{0, roll(0, 1) * 55};
        roll(0, 3) == 0 ? player_.moveTo(goal) : player_.slideTo(goal);
    }
}

void Toddler::minimise() {
    player_.application().enterBackground();
    player_.wait(0.1);
    player_.application().enterForeground();
    player_.lift();
}

} // namespace game
