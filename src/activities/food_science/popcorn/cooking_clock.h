#pragma once

#include "activities/food_science/kitchen/stove.h"

namespace game {

/// The kitchen timer that comes up while the corn pops.
class CookingClock {
public:
    explicit CookingClock(Node& kitchen);

    /// Fades in, waits out a second, ticks once round in six, and fades away after one more.
    void time(const Then& then);

private:
    void fadeAllTo(int opacity) const;

    Node* layer_;
    Sprite* longHand_ = nullptr;
    KeptSound ticking_;
};

} // namespace game
