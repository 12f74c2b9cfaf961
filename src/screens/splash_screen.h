#pragma once

#include "app/game.h"

namespace game {

/// The first six seconds: two pictures, the start of the ad kit, and on to the title. It takes no input.
class SplashScreen : public Layer {
public:
    static std::unique_ptr<Scene> createScene() { return sceneOf<SplashScreen>(); }
    SplashScreen();

private:
    void setPackageName();
    static void CallMethod();
};

} // namespace game
