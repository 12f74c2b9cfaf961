#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <type_traits>

namespace engine {

using Seconds = double;

template <class T>
concept Number = std::is_arithmetic_v<T>;

/// A point or an offset. The origin is bottom left and y points up.
struct Vec2 {
    double x = 0;
    double y = 0;

    constexpr Vec2() = default;
    template <Number X, Number Y>
    constexpr Vec2(X across, Y up) : x(static_cast<double>(across)), y(static_cast<double>(up)) {}

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator/(Vec2 a, Vec2 b) { return {a.x / b.x, a.y / b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, double k) { return {a.x * k, a.y * k}; }
    friend constexpr Vec2 operator/(Vec2 a, double k) { return {a.x / k, a.y / k}; }
    constexpr Vec2& operator+=(Vec2 b) { return *this = *this + b; }
};

/// A width and a height.
using Size = Vec2;

inline double distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

inline Vec2 lerp(Vec2 a, Vec2 b, double t) {
    return {std::lerp(a.x, b.x, t), std::lerp(a.y, b.y, t)};
}

/// An upright box. Its edges count as inside; without area it holds nothing and meets nothing.
struct Rect {
    Vec2 origin;
    Size size;

    static constexpr Rect around(Vec2 centre, Size extent) { return {centre - extent / 2, extent}; }

    constexpr double left() const { return origin.x; }
    constexpr double right() const { return origin.x + size.x; }
    constexpr double bottom() const { return origin.y; }
    constexpr double top() const { return origin.y + size.y; }
    constexpr Vec2 centre() const { return origin + size / 2; }
    constexpr bool empty() const { return size.x <= 0 || size.y <= 0; }

    constexpr bool holds(Vec2 p) const {
        return !empty() && p.x >= left() && p.x <= right() && p.y >= bottom() && p.y <= top();
    }
    constexpr bool meets(const Rect& other) const {
        return !empty() && !other.empty() && left() <= other.right() && other.left() <= right() &&
               bottom() <= other.top() && other.bottom() <= top();
    }
    /// Counter-clockwise from the bottom left.
    constexpr std::array<Vec2, 4> corners() const {
        return {{origin, {right(), bottom()}, {right(), top()}, {left(), top()}}};
    }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

Rect intersection(const Rect& a, const Rect& b);

struct Disc {
    Vec2 centre;
    double radius = 0;
};

Rect enclosing(const Rect& a, const Rect& b);

/// Maps one space into another: `xAxis` and `yAxis` are where the unit vectors go, `origin` where zero goes.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    static constexpr Affine translation(Vec2 offset) { return {{1, 0}, {0, 1}, offset}; }
    /// Scales and turns (clockwise) about `pivot`, then puts the pivot on `position`.
    static Affine placing(Vec2 pivot, Vec2 position, Vec2 scale, double degrees);

    constexpr Vec2 operator()(Vec2 p) const { return xAxis * p.x + yAxis * p.y + origin; }
    /// The upright box around the mapped corners.
    Rect operator()(const Rect& box) const;
    /// The upright box around the mapped disc, an ellipse if the axes are not alike.
    Rect operator()(const Disc& disc) const;

    constexpr double determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    constexpr bool upright() const { return xAxis.y == 0 && yAxis.x == 0; }
    /// A flattened space has no way back; its inverse sends everything far away, where it hits nothing.
    Affine inverse() const;

    /// First `inner`, then `outer`.
    friend constexpr Affine operator*(const Affine& outer, const Affine& inner) {
        const Affine linear{outer.xAxis, outer.yAxis, {}};
        return {linear(inner.xAxis), linear(inner.yAxis), outer(inner.origin)};
    }
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    static constexpr Color grey(std::uint8_t level) { return {level, level, level}; }

    constexpr Color premultiplied() const {
        const auto times = [this](int channel) { return static_cast<std::uint8_t>((channel * a + 127) / 255); };
        return {times(r), times(g), times(b), a};
    }
    friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color kWhite{};

} // namespace engine
