#pragma once

#include "activities/common/activity.h"
#include "activities/common/hints.h"

namespace game {

/// What every step of the bedroom works on: the room itself, the hints, and the lock that keeps touches out while
/// something settles.
struct Bedroom {
    explicit Bedroom(Activity& owner) : activity(owner) {}

    /// Keeps every touch out for a while.
    void lock(Seconds duration) const { background->run(wait(duration)); }
    bool locked() const { return background->busy(); }

    /// The one ring that marks a switch, the lamp or the fan.
    void ringOn(Vec2 place, Seconds delay) { rings.Show_Round_Indication(0, place, delay); }

    /// A quick squeeze, as a switch or the lamp gives under a finger.
    static Action pressPulse() { return pulse(0.12, 0.95); }

    Activity& activity;
    Sprite* background = activity.addSprite("bedroom_bg.png", kCentre);
    Sprite* hinchko = activity.addSprite("bedroom_hinchko.png", {1035, 815}, {.anchor = {0, 1}});
    HintRings rings{activity, 8};
    Sprite* proxy = addHitProxy(activity);
    HintHand hand{activity, {.z = 50}};
    KeptSound sound; ///< of the tool in use
};

} // namespace game
