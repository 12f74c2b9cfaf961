/*
 * Squeezes the layer across when `isIphone5` is set, and re-enables input, which
 * `SettingPanel::goHome` switches off before leaving.
 */
#include "screens/screen_layer.h"

namespace game {

ScreenLayer::ScreenLayer(double squeeze) {
    setScale({state.isIphone5 ? squeeze : 1, 1});
    addBottomStrip(*this);
    director().input().setEnabled(true);
}

void addBottomStrip(Node& layer) {
    layer.addSprite("DDBlack_Part.png", {DesignToWindow({320, 0}).x, -125}, {.z = 10, .anchor = {0.5, 1}});
}

} // namespace game
