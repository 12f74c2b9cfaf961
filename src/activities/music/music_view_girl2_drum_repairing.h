#pragma once

#include "activities/music/repair/repair.h"

namespace game {

/// The second girl's drum: wipe it, weld its crack, glue two wounds, beat two rods straight, brush three smudges,
/// bin the broken stands and fit four new ones.
class MusicView_Girl2DrumRepairing : public Repair {
public:
    static std::unique_ptr<Scene> createScene() { return sceneOf<MusicView_Girl2DrumRepairing>(); }
    MusicView_Girl2DrumRepairing();
};

} // namespace game
