#pragma once

#include "app/ad_kit.h"
#include "app/host_activity.h"
#include "app/routing.h"
#include "engine/application.h"

namespace game {

/// The game as a whole. Making one resets the game state; launch prepares the saved game and runs the splash.
class GameApplication final : public Application {
public:
    static constexpr GlContextAttributes kGlContext{8, 8, 8, 8, 24, 8, 0};

    GameApplication(HostActivity& host, AdKit& adKit, Catalog catalog);

    void launch() override;
    void enterBackground() override;
    void enterForeground() override;
};

} // namespace game
