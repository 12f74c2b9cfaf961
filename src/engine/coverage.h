#pragma once

#include "engine/image.h"

#include <vector>

namespace engine {

/// A part of a picture that is worth drawing, in pixels from its bottom left corner.
struct Patch {
    Rect area;
    bool opaque = false;
};

/// Splits a picture into patches that leave out its empty parts and tell the solid from the translucent.
/// Without a GPU a frame costs what it overdraws, and most window-sized overlays are nearly empty.
std::vector<Patch> coverageOf(const Image& image);

} // namespace engine
