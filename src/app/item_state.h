#pragma once

#include "app/design_space.h"
#include "engine/sprite.h"

#include <span>

/// An item keeps its state in its opacity, where 254 looks no different from 255, and in whether it is parked.
namespace game {

inline constexpr int kAvailable = 255;
/// Used, done, locked, or waiting for its turn.
inline constexpr int kUnavailable = 254;

inline bool isAvailable(const Node* item) {
    return item->opacity() == kAvailable;
}

inline void makeAvailable(Node* item) {
    item->setOpacity(kAvailable);
}

inline void markUsed(Node* item) {
    item->setOpacity(kUnavailable);
}

inline void park(Node* item) {
    item->setPosition(ParkedPosition);
}

inline bool isParked(const Node* item) {
    return item->x() == ParkedPosition.x;
}

inline bool canPick(const Node* item, Vec2 finger) {
    return isAvailable(item) && item->holds(finger);
}

/// The index of the first available item under the finger.
inline std::optional<std::size_t> firstPickable(std::span<Sprite* const> items, Vec2 finger) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (canPick(items[i], finger)) {
            return i;
        }
    }
    return std::nullopt;
}

} // namespace game
