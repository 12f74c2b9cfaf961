#pragma once

#include "engine/audio.h"

#include <filesystem>

namespace engine {

/// A sound device.
class Mixer {
public:
    /// The machine's own device, or null when it has none.
    static std::unique_ptr<Mixer> open();

    virtual ~Mixer() = default;

    /// Both return false for a file that cannot be decoded.
    virtual bool play(SoundId id, const std::filesystem::path& file, bool looped) = 0;
    virtual bool playMusic(const std::filesystem::path& file) = 0;
    virtual void stop(SoundId id) = 0;
    virtual void stopAll() = 0;
    virtual void setPaused(bool paused) = 0;
    virtual void setEffectsVolume(double volume) = 0;
    virtual void setMusicVolume(double volume) = 0;
};

} // namespace engine
