#pragma once

#include "activities/common/activity.h"
#include "activities/common/hints.h"
#include "activities/common/standing_child.h"

namespace game {

/// What both halves of the dressing level work on.
struct DressingRoom {
    explicit DressingRoom(Activity& owner) : activity(owner) {}

    /// The hand leans over as it shows the way.
    void showTheWay(Vec2 from, Vec2 to) { hand.perform(from, together(moveTo(2, to), rotateBy(2, -25))); }

    /// The name of one of the chosen child's own pictures.
    static std::string own(const char* pattern) { return numbered(pattern, state.WhichCharacter); }

    Activity& activity;
    Sprite* background = activity.addSprite("DP_BG.png", kCentre);
    Sprite* shadow = activity.addSprite("bedroom_hinchkoShadow.png", {591, 185}, {.visible = false});
    StandingChild child{activity, state.WhichCharacter};
    HintHand hand{activity, {.z = 30}};
};

} // namespace game
