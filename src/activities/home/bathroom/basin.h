#pragma once

#include "activities/common/activity.h"

namespace game {

/// The wash basin and its tap, under which the toothbrush and the tongue cleaner are rinsed.
class Basin {
public:
    explicit Basin(Activity& activity);

    /// Adds the level's one hint ring, which starts on the tap. It is drawn over everything else in the room, so the
    /// set-up adds it last.
    Sprite* addRing();

    /// Puts the item into the bowl: behind the basin's front and the tap.
    void receive(Sprite* item);
    /// Asks for the tap to be opened, washes `dirt` away, asks for it to be closed, and then calls `onRinsed`.
    void rinse(Sprite* dirt, std::function<void()> onRinsed);
    /// Brings the front and the tap to their resting z-order, in front of a stream of water from above.
    void settle() { layerFront(2); }

    void press(Vec2 finger);

private:
    void offer(Sprite* knob);
    void open();
    void close();
    void layerFront(int z);

    Activity& activity_;
    Sprite* front_;
    Sprite* water_;
    Sprite* tap_;
    Sprite* closeKnob_;
    Sprite* openKnob_;
    Sprite* ring_ = nullptr;
    Sprite* dirt_ = nullptr;
    std::function<void()> onRinsed_;
};

} // namespace game
