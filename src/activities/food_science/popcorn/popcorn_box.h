#pragma once

#include "activities/food_science/kitchen/stove.h"

namespace game {

/// The box on the counter: it is filled, seasoned, painted and handed over. Flavours and colours count from 1.
class PopcornBox {
public:
    static constexpr Vec2 kHome{490, 338};

    explicit PopcornBox(Node& kitchen);

    void growUpAfter(Seconds delay) const;

    void addScoop(int scoop) const { scoops_.at(scoop - 1)->show(); }
    void heapUp() const;
    /// Each shake makes the flavour show a little more.
    void season(int flavour) const;
    void paint(int colour) const;
    void slideToCustomer(const Then& then) const;
    /// The pictures of what the customer carries away.
    std::vector<std::string> asDish() const { return {topping_->picture(), front_->picture()}; }
    /// Puts a new, empty box in its place.
    void replace() const;

private:
    Sprite* back_;
    Sprite* heap_;
    std::array<Sprite*, 2> scoops_;
    Sprite* topping_;
    Sprite* front_;
    Sprite* shadow_;
};

} // namespace game
