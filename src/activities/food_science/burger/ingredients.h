#pragma once

#include "activities/food_science/kitchen/kitchen.h"

namespace game {

/// The burger kitchen's counter and the twelve things on it.
class Ingredients {
public:
    /// The patties and breads to the left and right are only for show.
    enum class Item {
        Pan = 1,
        Oil,
        Patty,
        LeftPatty,
        RightPatty,
        Bread,
        LeftBread,
        RightBread,
        Spinach,
        Tomato,
        Cheese,
        Cucumber,
    };

    explicit Ingredients(Node& kitchen);

    Sprite* operator[](Item item) const { return sprites_.at(static_cast<std::size_t>(item) - 1); }

    /// They drop in from above, one after the other.
    void ToolEntry() const;
    /// After a drop that missed.
    void sendHome(Item item) const;
    /// Brings back the oil, the patty and the bread.
    void restock() const;
    /// Greys a topping out and throws a helping of it.
    void toss(Item topping, Vec2 target, Seconds flight) const;

private:
    Node& kitchen_;
    std::vector<Sprite*> sprites_;
};

} // namespace game
