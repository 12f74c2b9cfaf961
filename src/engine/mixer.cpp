/*
 * Plays effects and music through SDL_mixer. An effect is decoded on its first play and kept by
 * path until the mixer is destroyed, while only one piece of music is held at a time. A sound is
 * found again by the id noted for the channel it was given, which is how stopping one works.
 */
#include "engine/mixer.h"

#include "engine/handle.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace engine {
namespace {

constexpr int kChannels = 32;
constexpr int kEveryChannel = -1;
constexpr int kEndlessly = -1;
constexpr int kFadeMilliseconds = 30; // a wave cut off dead clicks

int levelOf(double volume) {
    // Half volume gives 0.5 * 128 = 64; values outside 0 to 1 are clamped first.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

class SdlMixer final : public Mixer {
public:
    SdlMixer() { Mix_AllocateChannels(kChannels); }
    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;

    // Chunks and music are freed by hand here because the members would otherwise be destroyed
    // after this body, when the audio device is already closed.
    ~SdlMixer() override {
        music_.reset();
        effects_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool play(SoundId id, const std::filesystem::path& file, bool looped) override {
        // A file that fails to decode leaves its null entry in the map, so later plays return
        // false without reading it again.
        const auto [effect, isNew] = effects_.try_emplace(file);
        if (isNew) {
            effect->second.reset(Mix_LoadWAV(file.c_str()));
        }
        if (!effect->second) {
            return false;
        }
        // With all channels busy this gives -1: the sound is dropped, yet play returns true, since
        // the file itself was good.
        const int channel = Mix_PlayChannel(kEveryChannel, effect->second.get(), looped ? kEndlessly : 0);
        if (channel >= 0) {
            playing_.at(channel) = id;
            Mix_Volume(channel, effectsLevel_);
        }
        return true;
    }

    bool playMusic(const std::filesystem::path& file) override {
        music_.reset(Mix_LoadMUS(file.c_str()));
        return music_ && Mix_PlayMusic(music_.get(), kEndlessly) == 0;
    }

    void stop(SoundId id) override {
        for (int channel = 0; channel < kChannels; ++channel) {
            // Ids stay in place after a sound has ended, until the channel is given to another;
            // one id may also match several channels.
            if (playing_.at(channel) == id) {
                silence(channel);
            }
        }
    }

    void stopAll() override {
        for (int channel = 0; channel < kChannels; ++channel) {
            silence(channel);
        }
    }

    void setPaused(bool paused) override { (paused ? Mix_Pause : Mix_Resume)(kEveryChannel); }

    void setEffectsVolume(double volume) override {
        // Remembered as well as applied, since play sets the level anew on the channel it gets.
        effectsLevel_ = levelOf(volume);
        Mix_Volume(kEveryChannel, effectsLevel_);
    }

    void setMusicVolume(double volume) override { Mix_VolumeMusic(levelOf(volume)); }

private:
    static void silence(int channel) {
        // A paused or muted channel would never finish a fade.
        if (Mix_Paused(channel) != 0 || Mix_Volume(channel, -1) == 0) {
            Mix_HaltChannel(channel);
        } else {
            Mix_FadeOutChannel(channel, kFadeMilliseconds);
        }
    }

    std::map<std::filesystem::path, Handle<Mix_Chunk, Mix_FreeChunk>> effects_;
    Handle<Mix_Music, Mix_FreeMusic> music_;
    std::array<SoundId, kChannels> playing_{};
    int effectsLevel_ = MIX_MAX_VOLUME;
};

} // namespace

std::unique_ptr<Mixer> Mixer::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        // No SdlMixer exists yet whose destructor would undo the subsystem's start.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::make_unique<SdlMixer>();
}

} // namespace engine
