#pragma once

#include "activities/music/repair/repair.h"

namespace game {

/// The second boy's saxophone: wipe it, weld its crack, bin its broken plugs and sticks, and fit new buttons, plugs
/// and sticks.
class MusicView_Boy2HexaPhoneRepair : public Repair {
public:
    static std::unique_ptr<Scene> createScene() { return sceneOf<MusicView_Boy2HexaPhoneRepair>(); }
    MusicView_Boy2HexaPhoneRepair();
};

} // namespace game
