#pragma once

#include "activities/music/repair/repair.h"

namespace game {

/// The first boy's drum kit: wipe it, weld its crack, beat four rods and the cymbal straight, bin the broken rods, fit
/// four new ones and paint it.
class MusicView_BoyDrumRepairing : public Repair {
public:
    static std::unique_ptr<Scene> createScene() { return sceneOf<MusicView_BoyDrumRepairing>(); }
    MusicView_BoyDrumRepairing();
};

} // namespace game
