#pragma once

#include "engine/director.h"

#include <algorithm>

namespace engine {

/// Turns real time into a number of fixed steps, whatever the display's rate.
class FramePacer {
public:
    /// After a stall the game slows down rather than rushing through what it missed.
    static constexpr int kMostStepsAtOnce = 5;

    int stepsFor(Seconds elapsed) {
        owed_ = std::min(owed_ + elapsed, kMostStepsAtOnce * Director::kStep);
        const int steps = static_cast<int>((owed_ + kJitter) / Director::kStep);
        owed_ -= steps * Director::kStep;
        return steps;
    }

    Seconds untilNextStep() const { return Director::kStep - owed_; }

private:
    /// A step may come this early, so that a 60 Hz display gets one for every frame despite its jitter.
    static constexpr Seconds kJitter = 0.002;

    Seconds owed_ = 0;
};

} // namespace engine
