#pragma once

#include "app/game.h"

namespace game {

/// The sound that a tool is making, kept so that it can be stopped. A loop never outlives it.
class KeptSound {
public:
    KeptSound() = default;
    KeptSound(const KeptSound&) = delete;
    KeptSound& operator=(const KeptSound&) = delete;
    ~KeptSound() { stopLoop(); }

    void play(std::string_view name) { keep(audio().play(name), false); }
    void loop(std::string_view name) { keep(audio().loop(name), true); }
    void stop() const { audio().stop(id_); }

    /// Plays unless `clock` is still busy, and keeps it busy for `interval`. Returns whether it played.
    bool playEvery(Seconds interval, std::string_view name, Node* clock) {
        if (clock->busy()) {
            return false;
        }
        clock->run(wait(interval));
        play(name);
        return true;
    }

private:
    void keep(SoundId id, bool looping) {
        stopLoop(); // once its id is forgotten, nothing could stop it
        id_ = id;
        looping_ = looping;
    }

    void stopLoop() const {
        if (looping_) {
            stop();
        }
    }

    SoundId id_{};
    bool looping_ = false;
};

} // namespace game
