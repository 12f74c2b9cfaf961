/*
 * Saves settings at once, switches sound and fits the running scene to the ad banner. Writes go
 * through save, which flushes after setting. The banner's scale lives in the store:
 * GameAdsScaleSet writes it, resetGameAdsScale reads it back and animates the scene, and
 * FullHeightScene lifts the squeeze for a while and then reads it again.
 */
#include "app/native_bridge.h"

#include "app/game.h"

#include <fmt/core.h>

namespace game {
namespace {

void save(std::string_view key, UserDefaults::Value value) {
    store().set(key, std::move(value));
    store().flush();
}

void setVolumes(double music, double effects) {
    audio().setMusicVolume(music);
    audio().setEffectsVolume(effects);
}

// Keeps the horizontal scale, and does nothing while no scene is running.
void setRunningSceneHeight(double scale) {
    if (Scene* scene = director().runningScene()) {
        scene->setScale({scene->scale().x, scale});
    }
}

} // namespace

NativeBridge* NativeBridge::getInstance() {
    static NativeBridge instance;
    return &instance;
}

void NativeBridge::SetUserDefaultInt(std::string_view key, int value) {
    save(key, value);
}

void NativeBridge::SetUserDefaultBool(std::string_view key, bool value) {
    save(key, value);
}

void NativeBridge::SetUserDefaultFloat(std::string_view key, float value) {
    save(key, value);
}

int NativeBridge::GetUserDefaultInt(std::string_view key) {
    return store().getInt(key);
}

bool NativeBridge::GetUserDefaultBool(std::string_view key) {
    return store().getBool(key);
}

float NativeBridge::GetUserDefaultFloat(std::string_view key) {
    return store().getFloat(key);
}

void NativeBridge::GameAdsScaleSet(float scale, BannerSource source) {
    const float current = GetUserDefaultFloat(keys::kAdScale);
    director().platform().log(fmt::format("Cur View Scale {:f}", current));
    if (scale != current) {
        // Stored before the scene is rescaled, because resetGameAdsScale takes the scale from the
        // store.
        SetUserDefaultFloat(keys::kAdScale, scale);
        director().platform().log(fmt::format("set View Scale {:f} = {}", scale, static_cast<int>(source)));
        resetGameAdsScale();
    }
}

void NativeBridge::resetGameAdsScale() {
    if (Scene* scene = director().runningScene(); scene && state.AdmobDisplay) {
        // The change takes 1 s and also brings the horizontal scale to 1.
        scene->run(scaleTo(1, {1, GetUserDefaultFloat(keys::kAdScale)}));
    }
}

FullHeightScene::FullHeightScene() {
    setRunningSceneHeight(1);
}

FullHeightScene::~FullHeightScene() {
    // Read only now, so a banner scale that changed during this object's life is the one applied.
    // It is set at once, without animation.
    if (const float banner = NativeBridge::GetUserDefaultFloat(keys::kAdScale); banner < 1) {
        setRunningSceneHeight(banner);
    }
}

void NativeBridge::SoundOff() {
    setVolumes(0, 0);
}

void NativeBridge::SoundOn() {
    if (state.isBG_Sound) {
        setVolumes(0.5, 1);
    }
}

void NativeBridge::toggleMusic() {
    state.isBG_Sound = !state.isBG_Sound;
    // Kept in the state as well, since enterForeground restores the volume from here.
    state.BG_Music_Vol = state.isBG_Sound ? 0.05 : 0;
    audio().setMusicVolume(state.BG_Music_Vol);
}

std::int64_t NativeBridge::now() {
    return std::chrono::system_clock::to_time_t(director().platform().now());
}

} // namespace game
