#pragma once

#include "screens/screen_layer.h"

namespace game {

/// The two seconds between a screen and the map or a sub-hub. Half way through, it may show an interstitial.
class LoadingScreen : public ScreenLayer {
public:
    static std::unique_ptr<Scene> createScene() { return sceneOf<LoadingScreen>(); }
    LoadingScreen();

private:
    static void Redirect() { leaveLoadingScreen(); }
};

} // namespace game
