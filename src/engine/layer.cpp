/*
 * Sizes layers to the window and fills coloured ones.
 */
#include "engine/layer.h"

#include "engine/director.h"

namespace engine {

Layer::Layer() {
    setSize(director().winSize());
}

Affine Layer::toParent() const {
    // Shifts by the anchor's offset, so an anchor of {0.5, 1} in a 400 by 600 window adds {200,
    // 600}.
    return Affine::translation(anchor() * size()) * Node::toParent();
}

ColorLayer::ColorLayer(Color fill) {
    setTint(fill);
    setOpacity(fill.a);
}

void ColorLayer::draw(DrawList& list, const Affine& transform) const {
    list.fill({{}, size()}, transform, color());
}

} // namespace engine
