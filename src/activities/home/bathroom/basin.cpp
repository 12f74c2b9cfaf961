/*
 * Runs the rinse as a chain in which the end of one stage offers the next. `rinse` stores the dirt
 * and the callback and offers the opening knob; pressing it starts the water and a three-second
 * fade of the dirt. The end of that fade offers the closing knob, and pressing that one calls the
 * callback. `addRing` has to come before the first `rinse`, because the ring pointer is null until
 * then.
 */
#include "activities/home/bathroom/basin.h"

#include "activities/common/hints.h"

namespace game {
namespace {

constexpr Vec2 kBasin{513, 267};

} // namespace

Basin::Basin(Activity& activity) : activity_(activity) {
    activity.addSprite("BrushView_Panle.png", kCentre);
    activity.addSprite("BrushView_Gendi.png", kBasin);
    front_ = activity.addSprite("BrushView_Gendi_Front.png", kBasin);
    water_ = activity.addSprite("BrushView_WaterNal_Water_anim_1.png", {513, 257}, {.visible = false});
    water_->run(forever(animate("BrushView_WaterNal_Water_anim_%d.png", 1, 2, 0.1)));
    tap_ = activity.addSprite("BrushView_WaterNal.png", kBasin);
    closeKnob_ = activity.addSprite("BrushView_WaterNal_CloseBtn.png", {448, 305}, {.opacity = kUnavailable});
    openKnob_ = activity.addSprite("BrushView_WaterNal_OpenBtn.png", {577, 306}, {.opacity = kUnavailable});
}

Sprite* Basin::addRing() {
    ring_ = addHintRing(activity_, openKnob_->position(), 30);
    ring_->setScale(0.7);
    return ring_;
}

// The item at 2 ends up below the front parts at 3, so it looks sunk into the bowl. `settle` later
// takes those parts back to 2.
void Basin::receive(Sprite* item) {
    item->setZ(2);
    layerFront(3);
}

void Basin::rinse(Sprite* dirt, std::function<void()> onRinsed) {
    dirt_ = dirt;
    onRinsed_ = std::move(onRinsed);
    offer(openKnob_);
}

void Basin::press(Vec2 finger) {
    if (canPick(openKnob_, finger)) {
        open();
    } else if (canPick(closeKnob_, finger)) {
        close();
    }
}

// One ring serves both knobs, so it moves to whichever is wanted next.
void Basin::offer(Sprite* knob) {
    makeAvailable(knob);
    ring_->setPosition(knob->position());
    ring_->show();
}

void Basin::open() {
    markUsed(openKnob_);
    ring_->hide();
    water_->show();
    audio().stopAllEffects();
    audio().loop("Teeth_WaterPour.mp3");
    dirt_->run(sequence(fadeTo(3, 0), call([this] { offer(closeKnob_); })));
}

void Basin::close() {
    markUsed(closeKnob_);
    ring_->hide();
    water_->hide();
    audio().stopAllEffects(); // first, or the praise would go with the water
    audio().play("common tap.mp3");
    activity_.praiseAt(water_->position());
    // Comes last, so the step goes on with the water already off and the ring hidden.
    onRinsed_();
}

void Basin::layerFront(int z) {
    for (Sprite* part : {front_, tap_, openKnob_, closeKnob_}) {
        part->setZ(z);
    }
}

} // namespace game
