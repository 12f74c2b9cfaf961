#pragma once

#include "activities/food_science/kitchen/stove.h"
#include "activities/food_science/popcorn/utensil.h"

namespace game {

/// The glass cooker on its stove, and all that is seen to happen in it. It takes over each utensil that is brought.
class Cooker {
public:
    static constexpr Vec2 kMouth{248, 551};
    static constexpr Vec2 kFloor{242, 405};
    static constexpr Vec2 kMiddle{249, 469};

    explicit Cooker(Node& kitchen);

    /// Where things have to be brought: the box of the lid, on the cooker or not.
    Rect opening() const { return lid_->box(); }

    void growUpAfter(Seconds delay) const;
    /// What goes into the cooker is drawn over the corn packet, which the kitchen puts on the counter after the cooker.
    void fillOver(const Utensil& packet) const;

    // In the order of the recipe.

    void pourOil(const Utensil& bottle, const Then& then);
    void addGarlic(const Utensil& spoon, const Then& then);
    void pourPacket(const Utensil& packet, const Then& then);
    void addKernels(const Utensil& griddle, const Then& then);
    /// The corn begins to pop a second later.
    void cover(const Utensil& lid) const;
    void turnOff() const { fire_->hide(); }
    void uncover(const Utensil& lid, const Then& then) const;
    void showLeftAfterScoop(int scoop) const;
    void washUp() const;

private:
    void rattle() { rattle_.loop("washing powder.mp3"); }
    /// The end of something that rattled in.
    Action settle(const Then& then);

    Sprite* fire_;
    std::array<Sprite*, 2> pot_; ///< back and front
    Sprite* lid_;
    Sprite* garlic_;
    OilPour oil_;
    Sprite* pouringPacket_;
    Sprite* kernels_;
    Sprite* fallingKernels_;
    Sprite* corn_;
    KeptSound rattle_;
};

} // namespace game
