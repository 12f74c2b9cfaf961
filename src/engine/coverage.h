#pragma once

#include "engine/image.h"

#include <span>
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

/// The disc about the picture's middle outside which it paints nothing, however it is turned and its pixels filtered,
/// in pixels from its bottom left corner.
Disc reachOf(const Image& image);
/// The same, of a picture that shows only within the patches.
Disc reachOf(std::span<const Patch> patches);

} // namespace engine
