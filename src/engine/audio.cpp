/*
 * Keeps the books on loops, music, volumes and pausing, and passes each request on to the mixer
 * when there is one. Loops and music are looked up in the assets first, and enter the books only
 * once the mixer, if any, has accepted them.
 */
#include "engine/audio.h"

#include "engine/assets.h"
#include "engine/mixer.h"

namespace engine {

Audio::Audio(Assets& assets, std::unique_ptr<Mixer> mixer) : assets_(assets), mixer_(std::move(mixer)) {}

Audio::~Audio() = default;

SoundId Audio::start(std::string_view name, bool looped) {
    // Counted up before anything can fail, so the first id is 1, not the default 0, and a failed
    // start still uses up its number.
    const SoundId id{++lastId_};
    const auto file = assets_.locate(name);
    if (!file || (mixer_ && !mixer_->play(id, *file, looped))) {
        assets_.noteMissed(name);
        return id;
    }
    if (looped) {
        loops_.push_back({id, std::string{name}});
    }
    if (listener_) {
        listener_(name);
    }
    return id;
}

void Audio::stop(SoundId id) {
    // An effect that plays once is not in `loops_`: nothing is erased for it, and only the mixer
    // acts.
    std::erase_if(loops_, [id](const Loop& playing) { return playing.id == id; });
    if (mixer_) {
        mixer_->stop(id);
    }
}

void Audio::stopAllEffects() {
    loops_.clear();
    if (mixer_) {
        mixer_->stopAll();
    }
}

void Audio::pauseAllEffects() {
    paused_ = true;
    if (mixer_) {
        mixer_->setPaused(true);
    }
}

void Audio::resumeAllEffects() {
    paused_ = false;
    if (mixer_) {
        mixer_->setPaused(false);
    }
}

void Audio::setEffectsVolume(double volume) {
    effectsVolume_ = volume;
    if (mixer_) {
        mixer_->setEffectsVolume(volume);
    }
}

void Audio::playMusic(std::string_view name) {
    const auto file = assets_.locate(name);
    if (!file || (mixer_ && !mixer_->playMusic(*file))) {
        // `music_` keeps the earlier name when the new piece fails.
        return assets_.noteMissed(name);
    }
    music_ = name;
}

void Audio::setMusicVolume(double volume) {
    musicVolume_ = volume;
    if (mixer_) {
        mixer_->setMusicVolume(volume);
    }
}

std::vector<std::string> Audio::loopingEffects() const {
    std::vector<std::string> names;
    names.reserve(loops_.size());
    for (const Loop& playing : loops_) {
        names.push_back(playing.name);
    }
    return names;
}

} // namespace engine
