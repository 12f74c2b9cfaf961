/*
 * Takes one patty at a time over the stove: the pan appears, poured oil starts the smoke, the
 * patty fries against a timer, and the flip ends sound, smoke and timer and hides the oil. The
 * caller decides when each step comes. The same sprites serve round after round, so fryPatty first
 * restores what the last round changed.
 */
#include "activities/food_science/burger/frying_pan.h"

namespace game {
namespace {

constexpr Seconds kFryingTime = 5.8;
constexpr OilPour::Layout kOil{.puddle = {243, 392},
                               .bottle = FryingPan::kPouring,
                               .bottleZ = kCounterZ,
                               .frames = "Burger_Bottol_Ani_%d.png",
                               .lastTiltFrame = 6,
                               .lastFrame = 8};

} // namespace

FryingPan::FryingPan(Node& kitchen)
    : fire_(addStoveFire(kitchen, {251, 371})), pan_{kitchen.addSprite("Burger_Pan_1.png", kPan,
                                                                       {.z = kCounterZ, .visible = false}),
                                                     kitchen.addSprite("Burger_Pan_2.png", kPan,
                                                                       {.z = kCounterZ + 2, .visible = false})},
      oil_(kitchen, kOil),
      patty_(kitchen.addSprite("Burger_Panel_Burger_unfrye.png", kPatty, {.z = kCounterZ, .opacity = 0})),
      smoke_(kitchen.addParticles("Smoke.plist", {244, 394}, 30)) {
    // The smoke stays off until oil has been poured.
    smoke_->stop();
}

void FryingPan::putOnStove() const {
    // The front half lies two z-steps above the back half and the patty, so the patty sits inside
    // the pan.
    for (Sprite* half : pan_) {
        half->show();
        half->run(sequence(easeBackInOut(scaleTo(0.5, 1.1)), scaleTo(0.3, 1)));
    }
    fire_->show();
}

void FryingPan::pourOil(Sprite* bottle, const Then& then) {
    bottle->setPosition(kPouring);
    // `then` is copied into the callback, as the pouring goes on after this call has returned.
    oil_.pour(bottle, 0.3, [this, then] {
        smoke_->restart();
        then();
    });
}

void FryingPan::fryPatty() {
    sizzle_.loop("fry.mp3");
    // The last round may have left the patty fried, and its flight left it at the target.
    patty_->setPicture("Burger_Panel_Burger_unfrye.png");
    patty_->setPosition(kPatty);
    markUsed(patty_);
    // The fried picture comes only when the full time is up: flipped after 4 seconds, the patty
    // stays raw, since the flip cancels the other 1.8.
    patty_->run(sequence(wait(kFryingTime), showPicture("Burger_Panel_Burger_Fry.png")));
}

void FryingPan::flipPattyTo(Vec2 target, Seconds flight) {
    sizzle_.stop();
    smoke_->stop();
    oil_.puddle()->setOpacity(0);
    markUsed(patty_);
    patty_->stopActions(); // or its time could run out on the next customer's patty
    // The fade takes no time and follows the move, so the patty is seen until it lands.
    patty_->run(sequence(moveTo(flight, target), fadeTo(0, 0)));
}

} // namespace game
