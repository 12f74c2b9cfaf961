#pragma once

#include "activities/food_science/kitchen/kitchen.h"

namespace game {

/// Something on the popcorn counter that is carried off, and put back if it is let go in the wrong place.
class Utensil {
public:
    struct Place {
        std::string picture;
        Vec2 home;
        int z; ///< once it has been put back
    };

    /// How it is carried.
    struct Grip {
        int z;
        double lift = 55;              ///< above the finger
        const char* picture = nullptr; ///< if it looks different in the hand
        std::optional<Vec2> dip{};     ///< where it first dips into its bowl
    };

    Utensil(Node& kitchen, Place place, const Look& look);

    Sprite* sprite() const { return sprite_; }
    Sprite* operator->() const { return sprite_; }
    Vec2 home() const { return place_.home; }

    void pickUp(const Grip& grip);
    void carry(Vec2 finger) const;
    void putBack() const;

private:
    Place place_;
    Grip grip_{};
    Sprite* sprite_;
};

/// For a thing that is placed by its foot, and so grows up from the counter.
constexpr Look standingAt(int z) {
    return {.z = z, .anchor = {0.5, 0}};
}

/// Flattens a thing at once, and lets it spring up after `delay`.
void growUp(Node* thing, Seconds delay);

} // namespace game
