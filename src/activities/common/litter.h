#pragma once

#include "activities/common/dustbin.h"
#include "activities/common/hints.h"

namespace game {

/// Clearing a room of litter: ringed pieces are carried, one at a time, to the arrow over the dustbin.
class Litter {
public:
    enum class OnMiss { SnapsHome, FliesHome };

    struct Setup {
        std::vector<Sprite*> pieces;
        std::span<const Vec2> homes;
        Dustbin& dustbin;
        Sprite* arrow; ///< shown and hidden by its opacity
        HintRings& rings;
        double pickLift; ///< how far above the finger a piece jumps when it is picked
        double dragLift; ///< and how far above it rides
        OnMiss onMiss;
        std::function<void()> onCleared;
    };

    Litter(Activity& activity, Setup setup) : activity_(activity), setup_(std::move(setup)) {}

    void press(Vec2 finger);
    void drag(Vec2 finger);
    void release();

    /// A piece is on its way into the bin, or back home.
    bool inFlight() const { return inFlight_; }

private:
    void invite();

    Activity& activity_;
    Setup setup_;
    std::optional<std::size_t> carried_;
    bool inFlight_ = false;
};

} // namespace game
