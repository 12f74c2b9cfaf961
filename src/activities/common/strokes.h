#pragma once

#include "app/game.h"

namespace game {

/// How far from the finger a tool marks the canvas. A banner squeezes the scene, and the marks make up for it.
struct StrokeOffset {
    Vec2 withoutBanner;
    Vec2 withBanner;
};

/// Where to stamp a brush for one move of the finger: a point for each unit of the way back to where it was, and
/// none for a mere tremble.
std::vector<Vec2> strokePoints(const Layer& layer, const Touch& touch, const StrokeOffset& offset);

} // namespace game
