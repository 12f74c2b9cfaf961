#include "engine/line.h"

#include "engine/draw_list.h"
#include "engine/texture.h"

namespace engine {
namespace {

/// A cut across the line, with a clear texel on either side, which filtering turns into a smooth edge.
Image crossSection(double width) {
    Image image{1, static_cast<int>(std::lround(width)) + 2, kWhite};
    image.pixels.front().a = image.pixels.back().a = 0;
    return image;
}

} // namespace

void Line::set(Vec2 from, Vec2 to, double width, Color stroke) {
    from_ = from;
    to_ = to;
    if (std::exchange(width_, width) != width) {
        crossSection_ = std::make_shared<Texture>(crossSection(width));
    }
    setTint(stroke);
}

void Line::draw(DrawList& list, const Affine& transform) const {
    const double length = distance(from_, to_);
    if (length > 0 && crossSection_) {
        const Size cut = crossSection_->size();
        const Vec2 across = Vec2{from_.y - to_.y, to_.x - from_.x} / length;
        const Affine laid{to_ - from_, across, from_ - across * (cut.y / 2)};
        list.picture(*crossSection_, {{}, cut}, transform * laid, color(), Blend::Normal);
    }
}

} // namespace engine
