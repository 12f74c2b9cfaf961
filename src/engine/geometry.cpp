/*
 * Computes the box and transform operations that are too long for the header. Boxes go through a
 * low and a high corner, and empty ones are normalised or skipped; transforms are built axes
 * first, with the origin solved last from the finished axes.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <numbers>

namespace engine {

Rect intersection(const Rect& a, const Rect& b) {
    const Vec2 low{std::max(a.left(), b.left()), std::max(a.bottom(), b.bottom())};
    const Vec2 high{std::min(a.right(), b.right()), std::min(a.top(), b.top())};
    // Boxes that merely share an edge give zero width or height here, so they yield the empty
    // Rect{} even though `meets` is true for them.
    const Rect common{low, high - low};
    return common.empty() ? Rect{} : common;
}

Rect enclosing(const Rect& a, const Rect& b) {
    if (a.empty() || b.empty()) {
        return a.empty() ? b : a;
    }
    const Vec2 low{std::min(a.left(), b.left()), std::min(a.bottom(), b.bottom())};
    const Vec2 high{std::max(a.right(), b.right()), std::max(a.top(), b.top())};
    return {low, high - low};
}

Affine Affine::placing(Vec2 pivot, Vec2 position, Vec2 scale, double degrees) {
    Affine result{{scale.x, 0}, {0, scale.y}, {}};
    if (degrees != 0) {
        const double radians = degrees * std::numbers::pi / 180;
        const double cosine = std::cos(radians);
        const double sine = std::sin(radians);
        result.xAxis = Vec2{cosine, -sine} * scale.x;
        result.yAxis = Vec2{sine, cosine} * scale.y;
    }
    // The origin is still zero here, so `result(pivot)` is just the scaled and turned pivot.
    result.origin = position - result(pivot);
    return result;
}

Rect Affine::operator()(const Rect& box) const {
    // Absolute values add up each side's reach: a quarter turn makes a 4 by 2 box 2 wide and 4
    // high.
    const Size extent{std::abs(xAxis.x) * box.size.x + std::abs(yAxis.x) * box.size.y,
                      std::abs(xAxis.y) * box.size.x + std::abs(yAxis.y) * box.size.y};
    return Rect::around((*this)(box.centre()), extent);
}

Rect Affine::operator()(const Disc& disc) const {
    // Each of the ellipse's sides is as far from its centre as the axes' reach along it.
    const Size extent{std::hypot(xAxis.x, yAxis.x), std::hypot(xAxis.y, yAxis.y)};
    return Rect::around((*this)(disc.centre), extent * (2 * disc.radius));
}

Affine Affine::inverse() const {
    constexpr double kNowhere = -1e9;
    const double det = determinant();
    if (det == 0) {
        return {{}, {}, {kNowhere, kNowhere}};
    }
    Affine result{Vec2{yAxis.y, -xAxis.y} / det, Vec2{-yAxis.x, xAxis.x} / det, {}};
    // Relies on the zero origin too, and on both axes being final.
    result.origin = -result(origin);
    return result;
}

} // namespace engine
