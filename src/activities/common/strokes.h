#pragma once

#include "app/game.h"

namespace game {

/// How far from the finger a tool marks the canvas. A banner squeezes the scene, and the marks make up for it.
struct StrokeOffset {
    Vec2 withoutBanner;
    Vec2 withBanner;

    /// The one for the window as it is now.
    Vec2 now() const;
};

/// A point for each unit of the way from `to` back to `from`, and none if the way is no longer than `tremble`.
std::vector<Vec2> pointsBack(Vec2 to, Vec2 from, double tremble);

/// Where to stamp a brush for one move of the finger: a point for each unit of the way back to where it was, and
/// none for a mere tremble.
std::vector<Vec2> strokePoints(const Layer& layer, const Touch& touch, const StrokeOffset& offset);

} // namespace game
