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

Vec2 StrokeOffset::now() const {
    return store().getFloat(keys::kAdScale) == 1 ? withoutBanner : withBanner;
}

std::vector<Vec2> pointsBack(Vec2 to, Vec2 from, double tremble) {
    const double length = distance(to, from);
    std::vector<Vec2> points;
    for (int i = 0; length > tremble && i < length; ++i) {
        points.push_back(lerp(to, from, i / length));
    }
    return points;
}

std::vector<Vec2> strokePoints(const Layer& layer, const Touch& touch, const StrokeOffset& offset) {
    const Vec2 shift = offset.now();
    std::vector<Vec2> points = pointsBack(onCanvas(layer, touch.world), onCanvas(layer, touch.previousWorld), kTremble);
    for (Vec2& point : points) {
        point += shift;
    }
    return points;
}

} // namespace game
