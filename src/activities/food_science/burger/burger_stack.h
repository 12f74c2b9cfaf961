#pragma once

#include "activities/food_science/kitchen/stove.h"

namespace game {

/// The dish and the burger that grows on it. Each filling slips in under the top bun and lifts it.
class BurgerStack {
public:
    /// From the bottom up.
    enum class Filling { Spinach, Tomato, Patty, Cheese, Cucumber };

    /// How long a filling is on its way.
    static constexpr Seconds kFlight = 0.3;

    explicit BurgerStack(Activity& kitchen);

    const Sprite* dish() const { return dish_; }
    /// Where a filling lies in the burger, on show or not.
    Sprite* sliceOf(Filling filling) const { return slices_.at(static_cast<std::size_t>(filling) + 1); }

    void layBread() const;
    /// Shows the filling once it has had the time to fly here.
    void expect(Filling filling);
    void slideToCustomer(const Then& then) const;
    /// Brings the dish back empty.
    void clear() const;
    void putAway() const { park(layer_); }

private:
    Activity& kitchen_;
    Node* layer_;
    Sprite* dish_;
    std::vector<Sprite*> slices_; ///< the bottom bun, the fillings, the top bun
};

} // namespace game
