#pragma once

#include "activities/food_science/popcorn/popcorn_box.h"
#include "activities/food_science/popcorn/utensil.h"

namespace game {

/// The six bottles of flavour, of which one is shaken over the box.
class Flavours {
public:
    static constexpr Vec2 kShaking{556, 612};
    /// Where a bottle has to be brought.
    static constexpr Rect kOverTheBox{{460, 528}, {114, 92}};

    explicit Flavours(Node& kitchen);

    void growUpAfter(Seconds delay) const;
    void offer() const;
    static Vec2 anyBottle();

    /// Picks up the frontmost bottle under the finger. Null if there is none on offer.
    Utensil* pickUp(Vec2 finger);
    void putBack() const;
    /// Shakes the bottle that was picked up three times, and sends it home.
    void shakeOver(const PopcornBox& box, const Then& then);

private:
    const Utensil& chosen() const { return bottles_.at(flavour_ - 1); }
    Sprite* chosenShadow() const { return shadows_.at(flavour_ - 1); }
    Action shake(const PopcornBox& box);
    void tidyUp() const;

    Node& kitchen_;
    std::vector<Utensil> bottles_;
    std::vector<Sprite*> shadows_;
    int flavour_ = 1;
    KeptSound sprinkle_;
};

} // namespace game
