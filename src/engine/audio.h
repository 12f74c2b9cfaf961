#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Assets;
class Mixer;

/// Names one playing of an effect. Ids are never reused; the default one names nothing.
enum class SoundId : unsigned {};

/// Music and effects. Without a mixer it keeps the same books in silence.
class Audio {
public:
    Audio(Assets& assets, std::unique_ptr<Mixer> mixer);
    ~Audio();

    SoundId play(std::string_view name) { return start(name, false); }
    SoundId loop(std::string_view name) { return start(name, true); }
    /// An unknown or finished id is ignored.
    void stop(SoundId id);
    void stopAllEffects();
    /// Holds the effects that are playing now.
    void pauseAllEffects();
    void resumeAllEffects();
    void setEffectsVolume(double volume);
    double effectsVolume() const { return effectsVolume_; }

    /// The music loops.
    void playMusic(std::string_view name);
    const std::string& music() const { return music_; }
    void setMusicVolume(double volume);
    double musicVolume() const { return musicVolume_; }

    std::vector<std::string> loopingEffects() const;
    bool effectsPaused() const { return paused_; }
    /// Told the name of every effect as it starts.
    void setListener(std::function<void(std::string_view)> listener) { listener_ = std::move(listener); }

private:
    struct Loop {
        SoundId id;
        std::string name;
    };

    SoundId start(std::string_view name, bool looped);

    Assets& assets_;
    std::unique_ptr<Mixer> mixer_;
    std::function<void(std::string_view)> listener_;
    std::vector<Loop> loops_;
    std::string music_;
    unsigned lastId_ = 0;
    double effectsVolume_ = 1;
    double musicVolume_ = 1;
    bool paused_ = false;
};

} // namespace engine
