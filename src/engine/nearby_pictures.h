#pragma once

namespace engine {

class Node;

/// Lets a scene far taller than the window cost about what three windows of it cost, however far it is scrolled:
/// the big pictures below `root` that come within `reach` of the window are decoded ahead, on threads of their own,
/// and those more than twice as far off let go of their texels until they come near again. Call it every frame.
void keepPicturesNear(Node& root, double reach);

} // namespace engine
