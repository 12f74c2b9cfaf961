/*
 * Host events enter a queue and leave it in `deliver`, which hands each to `dispatch`. The start
 * of a touch picks the listening layers, and `tell` passes that touch's later events to the same
 * ones until it ends. `finger_` follows the host while `delivered_` follows what was dealt out, so
 * the two differ while events wait.
 */
#include "engine/input.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

/// Topmost first, down to the first modal one.
std::vector<Layer*> reachableLayers(const std::vector<Node*>& roots) {
    std::vector<Layer*> layers;
    for (Node* root : roots) {
        root->forEach([&layers](Node& node) {
            if (auto* layer = dynamic_cast<Layer*>(&node)) {
                if (layer->isModal()) {
                    // Drops what was gathered before the modal layer, which is then added itself
                    // and so still hears events.
                    layers.clear();
                }
                layers.push_back(layer);
            }
        });
    }
    std::reverse(layers.begin(), layers.end());
    return layers;
}

bool isWithinAny(const Node& node, const std::vector<Node*>& roots) {
    return std::any_of(roots.begin(), roots.end(), [&node](const Node* root) { return node.isWithin(*root); });
}

} // namespace

void Input::touchBegan(Vec2 point) {
    // Further fingers are ignored until this one ends.
    if (!finger_) {
        finger_ = point;
        queue_.push_back({Kind::Began, point});
    }
}

void Input::touchMoved(Vec2 point) {
    if (!finger_ || *finger_ == point) {
        return;
    }
    finger_ = point;
    // Only neighbouring moves collapse into the latest; one before an end or a back key keeps its
    // place.
    if (!queue_.empty() && queue_.back().kind == Kind::Moved) {
        queue_.pop_back();
    }
    queue_.push_back({Kind::Moved, point});
}

void Input::touchEnded() {
    if (finger_) {
        queue_.push_back({Kind::Ended, *std::exchange(finger_, std::nullopt)});
    }
}

void Input::deliver(const std::vector<Node*>& roots, const std::function<bool()>& interrupted) {
    bool moved = false;
    while (!queue_.empty() && !interrupted()) {
        const Event event = queue_.front();
        if (event.kind == Kind::Moved && std::exchange(moved, true)) {
            // The second move stays at the front for the next call, and holds back all behind it.
            return;
        }
        queue_.pop_front();
        dispatch(event, roots);
    }
}

void Input::dispatch(const Event& event, const std::vector<Node*>& roots) {
    switch (event.kind) {
    case Kind::Began:
        delivered_ = event.point;
        listeners_ = enabled_ ? reachableLayers(roots) : std::vector<Layer*>{};
        // Filtered only now, so a modal layer that takes no touches still shields those beneath
        // it.
        std::erase_if(listeners_, [](const Layer* layer) { return !layer->acceptsTouches(); });
        return tell(&Layer::onTouchesBegan, event.point, roots);
    case Kind::Moved: return tell(&Layer::onTouchesMoved, event.point, roots);
    case Kind::Ended: tell(&Layer::onTouchesEnded, event.point, roots); return listeners_.clear();
    case Kind::BackKey:
        for (Layer* layer : enabled_ ? reachableLayers(roots) : std::vector<Layer*>{}) {
            layer->onKeyReleased();
        }
    }
}

void Input::tell(void (Layer::*handler)(const Touch&), Vec2 point, const std::vector<Node*>& roots) {
    // Updated even if no layer hears the event, so the next `previous` is still the point before
    // it.
    const Vec2 previous = std::exchange(delivered_, point);
    for (Layer* layer : listeners_) {
        // Asked anew for each layer, since an earlier handler may have changed any of these.
        if (enabled_ && isWithinAny(*layer, roots) && layer->acceptsTouches()) {
            (layer->*handler)({layer->fromWorld(point), point, previous});
        }
    }
}

// Reads through the raw pointers, so it must run while the layers being dropped still exist.
void Input::keepOnlyWithin(const std::vector<Node*>& roots) {
    std::erase_if(listeners_, [&roots](const Layer* layer) { return !isWithinAny(*layer, roots); });
}

} // namespace engine
