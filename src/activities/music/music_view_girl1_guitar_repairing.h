#pragma once

#include "activities/music/repair/repair.h"

namespace game {

/// The first girl's guitar: wipe it, weld its crack, bin the broken pegs and strings, fit three new pegs and two
/// strings, and paint it.
class MusicView_Girl1GuitarRepairing : public Repair {
public:
    static std::unique_ptr<Scene> createScene() { return sceneOf<MusicView_Girl1GuitarRepairing>(); }
    MusicView_Girl1GuitarRepairing();
};

} // namespace game
