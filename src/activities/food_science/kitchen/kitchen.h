#pragma once

#include "activities/common/activity.h"
#include "activities/common/hints.h"
#include "activities/food_science/kitchen/customers.h"

namespace game {

/// The z-order of the counter and of most that stands on it. The customers are behind it.
inline constexpr int kCounterZ = 20;
/// The z-order of the hand and the rings.
inline constexpr int kKitchenHintZ = 50;

/// What the two kitchens of level 10 share: four customers who all want the same dish, a hand that shows how to make
/// it, and the end of the level once the last of them has been served.
class Kitchen : public Activity {
protected:
    struct Menu {
        const char* wish;   ///< the picture in a customer's bubble
        Seconds opensAfter; ///< when the first customer orders
        Seconds idleFaceEvery;
        Seconds blinkStagger;
    };

    static constexpr double kFingerFloor = 150;

    explicit Kitchen(const Menu& menu);

    /// The first customer has ordered.
    virtual void open() = 0;
    /// A customer has been served, and the next has ordered.
    virtual void resetStation() = 0;
    /// The last customer has been served.
    virtual void close() {}

    /// Hands a dish, given as pictures from back to front, to the first in line.
    void serve(const std::vector<std::string>& dish);
    /// The hand hops from one point to the other until it is dismissed.
    void showDrag(Vec2 from, Vec2 to) { hand_.perform(from, together(hop(2, 40), moveTo(2, to))); }

    Sprite* background_ = addSprite("Burger_BG.png", kCentre);
    CustomerQueue customers_;
    HintHand hand_{*this, {.z = kKitchenHintZ}};

private:
    void EnterChar(Seconds opensAfter);
};

} // namespace game
