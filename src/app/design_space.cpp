/*
 * Scales design points to the window axis by axis, swapping 1024 and 768 in portrait, and shifts
 * controls sideways by insets.
 */
#include "app/design_space.h"

#include "app/game_state.h"
#include "engine/director.h"

namespace game {

Vec2 DesignToWindow(Vec2 point) {
    const Size window = director().winSize();
    const Size design{window.x < window.y ? 768 : 1024, window.x > window.y ? 768 : 1024};
    return point * window / design;
}

Vec2 withInsets(Vec2 point, double insets) {
    return DesignToWindow(point) + Vec2{insets * state.I5_Width, 0};
}

} // namespace game
