#pragma once

#include "activities/common/activity.h"
#include "activities/common/standing_child.h"

namespace game {

/// What the two experiments of level 11 share: the science room, its bench with the child behind it, the shelf of
/// tools in front, and the ring that marks where a held tool should go.
class Laboratory : public Activity {
protected:
    static constexpr double kFingerFloor = 150;

    Laboratory();

    /// The child walks in behind the bench, breathing as it goes; `arrived` is called when it stands in its place.
    void EnterChar(std::function<void()> arrived);
    /// The ring, scaled down, turning without end. It starts parked, so that it shows only where it is put.
    Sprite* addTargetRing();
    /// Ends the level, as an activity of a sub-hub.
    void finish();

    Sprite* background_ = addSprite("Science_Elec_BG.png", kCentre); ///< also the busy lock
    Layer* childLayer_ = addLayer();
    StandingChild child_{*childLayer_, state.WhichCharacter};

private:
    void Expression() const;
};

} // namespace game
