#pragma once

#include "app/game.h"

namespace game {

/// The layer that fills a scene. It is squeezed across so that a wide window stretches it back into shape, carries
/// the strip below its bottom edge, and switches touches back on.
class ScreenLayer : public Layer {
protected:
    static constexpr double kUsualSqueeze = 0.8;

    explicit ScreenLayer(double squeeze = kUsualSqueeze);
};

/// The dark band that closes the picture off below when a tall banner pushes the scene up.
void addBottomStrip(Node& layer);

} // namespace game
