#pragma once

#include "activities/food_science/kitchen/stove.h"

namespace game {

/// The burger kitchen's stove, with the pan that goes on it, the oil in the pan and the patty in the oil.
class FryingPan {
public:
    static constexpr Vec2 kPan{208, 390};
    static constexpr Vec2 kPouring{305, 445};
    static constexpr Vec2 kPatty{244, 400};

    explicit FryingPan(Node& kitchen);

    const Sprite* fire() const { return fire_; }
    const Sprite* oil() const { return oil_.puddle(); }
    Sprite* patty() const { return patty_; }

    void putOnStove() const;
    void pourOil(Sprite* bottle, const Then& then);
    void fryPatty();
    /// Flips the patty out of the pan, done or not. It is gone when it has landed.
    void flipPattyTo(Vec2 target, Seconds flight);

private:
    Sprite* fire_;
    std::array<Sprite*, 2> pan_; ///< back and front
    OilPour oil_;
    Sprite* patty_;
    ParticleSystem* smoke_;
    KeptSound sizzle_;
};

} // namespace game
