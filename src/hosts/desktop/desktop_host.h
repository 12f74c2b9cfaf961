#pragma once

#include "app/host_activity.h"
#include "engine/platform.h"

namespace game {

/// What a phone would do for the game, done on a desktop.
class DesktopHost : public engine::Platform, public HostActivity {
public:
    explicit DesktopHost(bool connected) : online(connected) {}

    void openUrl(std::string_view url) override;
    void showMessageBox(std::string_view message, std::string_view title) override;
    void log(std::string_view line) override;

    bool NetworkisConnected() override { return online; }
    void QuitGame(int /*code*/) override { quitting = true; }
    void ShareGameLink(std::string_view address) override;

    bool online;
    bool quitting = false;
};

} // namespace game
