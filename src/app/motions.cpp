/*
 * Builds gestures out of scaling, turning and easing. They start from the node's state at the time
 * they run, so popIn shows growth only on a node that was shrunk beforehand.
 */
#include "app/motions.h"

namespace game {

Action popIn(Seconds duration) {
    return easeBackOut(scaleTo(duration, 1));
}

Action popOut(Seconds duration) {
    return easeBackIn(scaleTo(duration, 0));
}

Action swell(Seconds rise, Seconds fall, double peak) {
    return sequence(easeBackOut(scaleTo(rise, peak)), scaleTo(fall, 1));
}

Action pulse(Seconds half, double scale) {
    return sequence(scaleTo(half, scale), scaleTo(half, 1));
}

// With 0.1 the node goes to 1.1 by 0.9, then to 0.9 by 1.1, then to 1, in 0.36 s.
Action squash(double amount) {
    return sequence(scaleTo(0.12, {1 + amount, 1 - amount}), scaleTo(0.12, {1 - amount, 1 + amount}), scaleTo(0.12, 1));
}

Action spin(Seconds period, double degrees) {
    return forever(rotateBy(period, degrees));
}

void stopBeckoning(Node* node) {
    node->stopActions();
    node->setScale(1);
}

// The lead is part of each round: with 1 s the eyes shut every 6.2 s.
Action blinkEyes(Seconds lead) {
    return forever(wait(lead), appear(), wait(0.2), vanish(), wait(5));
}

Action radiate() {
    return forever(together(scaleTo(6, 2), rotateBy(6, 360)), together(scaleTo(6, 1), rotateBy(6, 360)));
}

} // namespace game
