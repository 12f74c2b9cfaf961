#pragma once

#include "activities/food_science/kitchen/kitchen.h"

namespace game {

/// What to do when a piece of cooking has run its course.
using Then = std::function<void()>;

/// The flickering flames under a pan. They start hidden.
Sprite* addStoveFire(Node& kitchen, Vec2 position);

/// Oil that runs from a tilted bottle and spreads in a pan.
class OilPour {
public:
    struct Layout {
        Vec2 puddle;
        Vec2 bottle;
        int bottleZ;
        const char* frames; ///< of the bottle: it tilts, and then the last three repeat
        int lastTiltFrame;
        int lastFrame;
    };

    OilPour(Node& kitchen, const Layout& layout);

    /// Tips `bottle` over in `tipTime`, takes it out of sight and pours in its place for 2.6 s.
    void pour(Sprite* bottle, Seconds tipTime, const Then& then);
    Sprite* puddle() const { return puddle_; }

private:
    void start(const Then& then);
    void stop();

    Layout layout_;
    Sprite* puddle_;
    Sprite* pouring_;
    KeptSound gurgle_;
};

} // namespace game
