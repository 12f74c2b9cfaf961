#include "activities/common/strokes.h"

namespace game {
namespace {

constexpr double kTremble = 2;

Vec2 upsideDown(Vec2 point) {
    return {point.x, director().winSize().y - point.y};
}

/// The offsets are tuned to this mapping, which undoes the scene's squeeze from the bottom edge and not the top.
Vec2 onCanvas(const Layer& layer, Vec2 world) {
    return upsideDown(layer.fromWorld(upsideDown(world)));
}

} // namespace

std::vector<Vec2> strokePoints(const Layer& layer, const Touch& touch, const StrokeOffset& offset) {
    const Vec2 shift = store().getFloat(keys::kAdScale) == 1 ? offset.withoutBanner : offset.withBanner;
    const Vec2 current = onCanvas(layer, touch.world);
    const Vec2 previous = onCanvas(layer, touch.previousWorld);
    const double length = distance(current, previous);
    std::vector<Vec2> points;
    for (int i = 0; length > kTremble && i < length; ++i) {
        points.push_back(lerp(current, previous, i / length) + shift);
    }
    return points;
}

} // namespace game
