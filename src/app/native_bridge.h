#pragma once

#include "app/host_activity.h"

#include <cstdint>
#include <string>

namespace game {

/// The small services that the screens share: saving at once, making room for the banner, switching sound, and the
/// calls to the host.
class NativeBridge {
public:
    enum class BannerSource { AdKit = 1, Host = 2 };

    static NativeBridge* getInstance();
    void attach(HostActivity& host) { host_ = &host; }

    // Every write is flushed.
    static void SetUserDefaultInt(std::string_view key, int value);
    static void SetUserDefaultBool(std::string_view key, bool value);
    static void SetUserDefaultFloat(std::string_view key, float value);
    static int GetUserDefaultInt(std::string_view key);
    static bool GetUserDefaultBool(std::string_view key);
    static float GetUserDefaultFloat(std::string_view key);

    /// Stores a new vertical scale for scenes and, if it differs, squeezes the running one to it.
    static void GameAdsScaleSet(float scale, BannerSource source);
    static void resetGameAdsScale();

    /// Around full-screen ads.
    static void SoundOff();
    static void SoundOn();
    /// The sound buttons. They switch the music only.
    static void toggleMusic();

    /// Whole seconds on the wall clock.
    static std::int64_t now();

    bool isOnline() const { return host_->NetworkisConnected(); }
    void QuitGame() const { host_->QuitGame(0); }
    void openShareGameLink(std::string_view address) const { host_->ShareGameLink(address); }

private:
    NativeBridge() = default;

    HostActivity* host_ = nullptr;
};

/// While it lives, the running scene stands at its full height, as it must to be painted on or drawn into a picture.
/// Then it makes room again for the banner, if one has squeezed the game.
class FullHeightScene {
public:
    FullHeightScene();
    ~FullHeightScene();
    FullHeightScene(const FullHeightScene&) = delete;
    FullHeightScene& operator=(const FullHeightScene&) = delete;
};

} // namespace game
