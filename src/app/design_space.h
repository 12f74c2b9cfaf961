#pragma once

#include "app/namespace.h"

namespace game {

/// The game is laid out on 1024 by 768 and its layers are squeezed to 0.8 across, so x runs from -128 to 1152.
inline constexpr Size kDesignSize{1024, 768};
inline constexpr Vec2 kCentre = kDesignSize / 2;

/// Where a node waits when it is out of play.
inline constexpr Vec2 ParkedPosition{100000, 100000};

/// From design units to the engine's. They are the same once the game has launched, so layout tables go unconverted.
Vec2 DesignToWindow(Vec2 point);

/// Moves a control outwards by so many wide-screen insets: to the left when negative.
Vec2 withInsets(Vec2 point, double insets);

/// The insets that take a control from the design's left edge to the window's.
inline constexpr double kToLeftEdge = -2.6;

} // namespace game
