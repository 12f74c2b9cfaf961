#pragma once

#include "activities/common/activity.h"
#include "activities/common/hints.h"

namespace game {

/// The end of the tidying: the door opens, the four children walk in, and each one that is tapped goes to its seat.
class Pupils {
public:
    struct Setup {
        Sprite* background; ///< shows the door, and keeps time for the walk-in
        HintRings& rings;
        KeptSound& sound;
        std::function<void()> onSeated;
    };

    Pupils(Activity& room, Setup setup);

    /// A ring on the door invites a tap.
    void armDoor();
    /// Opens the door, or sends a child to its seat.
    void press(Vec2 finger);
    /// Whether the touch that has just ended should leave the footsteps of the walk-in playing.
    bool keepsFootsteps() { return std::exchange(walkInTouch_, false); }

private:
    void openDoor();
    void walkIn();
    void sendToSeat(std::size_t child);
    void sitDown(std::size_t child);
    void inviteTaps() const;

    Setup setup_;
    std::vector<Sprite*> walkers_;
    std::vector<Sprite*> seated_;  ///< each child as it sits, behind its chair
    std::vector<Sprite*> atDesks_; ///< and what shows in front: the child at its desk
    bool doorArmed_ = false;
    bool walkInTouch_ = false;
    bool onTheWay_ = false;
};

} // namespace game
