#pragma once

#include "support/player.h"

namespace game {

/// Hands with no plan: taps, double taps, wild drags, scribbles, a grown-up's step let go halfway, the back key and a
/// minimised window, aimed at things on screen as often as at nothing.
class Toddler {
public:
    Toddler(Player& player, unsigned seed) : player_(player), random_(seed) {}

    void gesture();
    int roll(int lowest, int highest) { return std::uniform_int_distribution{lowest, highest}(random_); }

private:
    Vec2 somewhere();
    void poke(Vec2 point);
    void wander(int legs);
    void minimise();

    Player& player_;
    std::mt19937 random_;
};

} // namespace game
