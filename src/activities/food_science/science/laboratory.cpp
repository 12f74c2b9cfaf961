/*
 * Sets up the room for an experiment: it dresses the child, parks its layer off to the right and
 * changes its face every five seconds. EnterChar brings the child in and then reports back, and
 * finish ends the level.
 */
#include "activities/food_science/science/laboratory.h"

namespace game {
namespace {

constexpr Vec2 kEntrance{800, 0};
// Longer than the way in, so the layer comes to rest at 800 - 900 = -100.
constexpr Vec2 kWalk{-900, 0};
constexpr int kShirtOverTrousers = 4; // the child whose shirt is worn loose

Sprite* dress(const StandingChild& child, int who) {
    Sprite* shirt = child.addUniform();
    if (who == kShirtOverTrousers) {
        shirt->setZ(2);
    }
    return shirt;
}

} // namespace

Laboratory::Laboratory() : Activity(100) {
    assets().forgetTextures();
    dress(child_, state.WhichCharacter);
    childLayer_->setPosition(kEntrance);
    addSprite("Science_Elec_BG_Front.png", kCentre);
    schedule("idle faces", 5, [this] { Expression(); });
}

void Laboratory::EnterChar(std::function<void()> arrived) {
    // Breathing and walking run side by side; in one sequence the endless breathing would never
    // let the walk or `arrived` have its turn.
    childLayer_->run(forever(scaleTo(5, 1.01), scaleTo(4, 1)));
    childLayer_->run(sequence(moveBy(3, kWalk), call(std::move(arrived))));
}

Sprite* Laboratory::addTargetRing() {
    Sprite* ring = addSprite("round_Indicator.png", ParkedPosition, {.z = 49, .scale = 0.8});
    ring->run(spin(4));
    return ring;
}

void Laboratory::finish() {
    state.IsSubViewDone = true;
    ViewComplete();
}

void Laboratory::Expression() const {
    constexpr std::array kMoods{Mood::Normal, Mood::Smile, Mood::BigSmile};
    child_.face().Expression(kMoods.at(static_cast<std::size_t>(randomInt(1, 3) - 1)));
}

} // namespace game
