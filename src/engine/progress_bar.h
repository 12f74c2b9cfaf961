#pragma once

#include "engine/actions.h"
#include "engine/sprite.h"

#include <algorithm>

namespace engine {

/// A picture that is revealed from left to right.
class ProgressBar : public Sprite {
public:
    using Sprite::Sprite;

    double percent() const { return percent_; }
    void setPercent(double percent) { percent_ = std::clamp(percent, 0.0, 100.0); }

    /// An action for this bar to run.
    Action progress(Seconds duration, double from, double to) {
        return tween(duration, [this, from, to](double t) { setPercent(std::lerp(from, to, t)); });
    }

protected:
    Rect shownPart() const override { return {{}, {size().x * percent_ / 100, size().y}}; }

private:
    double percent_ = 0;
};

} // namespace engine
