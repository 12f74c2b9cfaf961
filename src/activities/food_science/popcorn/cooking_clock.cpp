/*
 * Lays a clock over the kitchen and times the wait with one sequence on its long hand, which also
 * switches the ticking and the fades.
 */
#include "activities/food_science/popcorn/cooking_clock.h"

namespace game {
namespace {

constexpr Vec2 kDial{610, 447};
constexpr Vec2 kAxle{611, 448};
constexpr Look kUnseen{.opacity = 0};
// Anchored at the middle of one end, so that the hand turns about the axle.
constexpr Look kUnseenHand{.anchor = {0.5, 0}, .opacity = 0};

} // namespace

CookingClock::CookingClock(Node& kitchen) : layer_(kitchen.addLayer(40)) {
    layer_->addSprite("Clock_Transprant_Image.png", kCentre, kUnseen);
    layer_->addSprite("Popcorn_Clock.png", kDial, kUnseen);
    layer_->addSprite("Popcorn_Pin_1.png", kAxle, kUnseenHand);
    longHand_ = layer_->addSprite("Popcorn_Pin_2.png", kAxle, kUnseenHand);
    layer_->addSprite("Popcorn_Clock_Front.png", kDial, kUnseen);
}

void CookingClock::time(const Then& then) {
    fadeAllTo(255);
    // One second, six of turning and one more: `then` runs after eight, as the clock starts to
    // fade out.
    longHand_->run(sequence(after(1, [this] { ticking_.loop("Time clock.mp3"); }), rotateBy(6, 360),
                            call([this] { ticking_.stop(); }), after(1, [this] { fadeAllTo(0); }), call(then)));
}

void CookingClock::fadeAllTo(int opacity) const {
    for (Node* part : layer_->children()) {
        part->run(fadeTo(0.5, opacity));
    }
}

} // namespace game
