/*
 * Prints points and colours readably when an expectation fails; googletest finds these functions
 * by argument-dependent lookup, so they stay in this namespace.
 */
#pragma once

#include "engine/geometry.h"

#include <ostream>

namespace engine {

inline void PrintTo(Vec2 point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

// The unary plus promotes a byte-sized channel to int, which prints as a number instead of a
// character.
inline void PrintTo(Color color, std::ostream* out) {
    *out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ')';
}

} // namespace engine
