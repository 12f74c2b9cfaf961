/*
 * Runs the level by passing each touch to both halves, night clothes first; a half that has
 * nothing to pick or carry has to ignore it. The view starts one second after construction.
 * Touching or letting go restarts the 30 s idle check, but moving does not.
 */
#include "activities/home/dressup.h"

namespace game {

Dressup::Dressup() : Activity(10) {
    state.WhichLevel = 4;
    addBursts();
    scheduleOnce("start", 1, [this] { ViewStart(); });
    restartIdleCheck();
}

void Dressup::ViewStart() {
    audio().play("Tool Entry & Exit 1.mp3");
    room_.shadow->run(sequence(wait(0.5), appear()));
    nightClothes_.begin();
}

void Dressup::restartIdleCheck() {
    schedule("idle", 30, [this] { CheckUserActive(); });
}

void Dressup::CheckUserActive() {
    // An even draw between two unhappy faces; the next touch puts Mood::Normal back.
    room_.child.face().Expression(randomInt(0, 1) == 0 ? Mood::Sad : Mood::Scared);
}

void Dressup::onTouchesBegan(const Touch& touch) {
    restartIdleCheck();
    room_.child.face().set(Mood::Normal);
    nightClothes_.press(touch.point);
    dayClothes_.press(touch.point);
}

void Dressup::onTouchesMoved(const Touch& touch) {
    const Vec2 finger = raisedTo(150, touch.point);
    nightClothes_.drag(finger);
    dayClothes_.drag(finger);
}

void Dressup::onTouchesEnded(const Touch& /*touch*/) {
    nightClothes_.release();
    dayClothes_.release();
    restartIdleCheck();
}

} // namespace game
