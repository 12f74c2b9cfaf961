#pragma once

#include "activities/common/activity.h"
#include "support/player.h"

namespace game {

/// An activity with nothing in it but its overlays, for testing those.
class EmptyRoom : public Activity, public VideoUnlockTarget {
public:
    EmptyRoom() : Activity(10) {}

    /// Replaces the running scene, and waits until the gear can be pressed.
    static EmptyRoom& enter(Player& player) {
        player.jumpTo(Screen::Splash);
        director().replaceScene(sceneOf<EmptyRoom>());
        player.wait(1.6);
        return dynamic_cast<EmptyRoom&>(Player::stage());
    }

    void askForVideo() {
        state.IsVideoPopUpOpn = true;
        settings()->OpenVideo();
    }

    void UnlockVideoItems() override { ++unlocks; }

    int unlocks = 0;
};

} // namespace game
