#include "engine/line.h"

#include "engine/draw_list.h"

namespace engine {

void Line::set(Vec2 from, Vec2 to, double width, Color stroke) {
    from_ = from;
    to_ = to;
    width_ = width;
    setTint(stroke);
}

void Line::draw(DrawList& list, const Affine& transform) const {
    const double length = distance(from_, to_);
    if (length > 0) {
        const Vec2 along = (to_ - from_) / length;
        const Affine laid{along, {-along.y, along.x}, from_};
        list.fill({{0, -width_ / 2}, {length, width_}}, transform * laid, color());
    }
}

} // namespace engine
