#pragma once

#include "app/game_application.h"
#include "hosts/desktop/desktop_host.h"
#include "hosts/desktop/window.h"
#include "hosts/stand_in/stand_in_ad_kit.h"
#include "support/printers.h"
#include "support/scratch_folder.h"

namespace game {

/// The one window of the test process, which needs no display.
Window& offscreenWindow();

/// The desktop host, with a clock that only the test moves and a note of all that would leave the game.
class TestHost : public DesktopHost {
public:
    TestHost() : DesktopHost(true) {}

    std::chrono::system_clock::time_point now() const override { return clock; }
    void openUrl(std::string_view url) override { openedUrls.emplace_back(url); }
    void ShareGameLink(std::string_view address) override { sharedLinks.emplace_back(address); }
    void log(std::string_view line) override { logLines.emplace_back(line); }

    std::chrono::system_clock::time_point clock{std::chrono::seconds{1'800'000'000}};
    std::vector<std::string> openedUrls;
    std::vector<std::string> sharedLinks;
    std::vector<std::string> logLines;
};

struct DeviceSetup {
    unsigned seed = 1; ///< also shifts the clock, which seeds the shuffles
    bool allAds = false;
    bool withMixer = false; ///< decodes the sounds for real, into a dummy device
    bool assetsMayBeMissed = false;
    std::filesystem::path assetFolder = BUILD_DIR "/assets";
    std::filesystem::path dataFolder{}; ///< a fresh one by default
};

/// The whole game, just launched, on the real assets and the real renderer but on a clock of its own: time passes only
/// when a test says so, and as fast as it can be computed. It fails the test if the game asks for a missing asset.
class Device {
public:
    explicit Device(DeviceSetup setup = {});
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device();

    /// Quits and launches again, on the same saved game.
    void restart();
    /// Goes straight to a screen, with the state and the ad kit as they would be on the way there.
    void jumpTo(Screen screen);
    /// The same, but it takes effect with the next step.
    static void prepareFor(Screen screen);

    void step();
    void wait(Seconds duration);
    /// Returns false if it has not happened after `patience`.
    bool waitUntil(const std::function<bool()>& happened, Seconds patience = 30);
    Seconds elapsed() const { return static_cast<Seconds>(steps_) * Director::kStep; }

    /// The effects played so far, in order.
    const std::vector<std::string>& sounds() const { return sounds_; }
    int heard(std::string_view sound) const;
    int heardPraise() const;
    void forgetSounds() { sounds_.clear(); }

    /// What the window shows now.
    Image frame();
    /// Writes the window to a file, if the tests were asked for screenshots.
    void shot(std::string_view label = {});

    Application& application() { return *application_; }

    TestHost host;
    /// Replaces the plain step of the director, for measuring.
    std::function<void()> stepper;

private:
    void launch();
    void quit();

    DeviceSetup setup_;
    ScratchFolder scratch_;
    std::optional<StandInAdKit> adKit_;
    std::optional<Director> director_;
    std::optional<GameApplication> application_;
    std::vector<std::string> sounds_;
    long steps_ = 0;
};

} // namespace game
