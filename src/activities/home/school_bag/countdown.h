#pragma once

#include "app/game.h"

namespace game {

/// The wall clock with the real time on its face, and beside it the display that counts the level's minute down.
class Countdown {
public:
    enum class Tick { Counting, TimeUp };

    explicit Countdown(Node& room);

    /// One second passes. The last ten are read out with a tick and flash red.
    Tick check_Timer();
    /// Time is up: the display stops flashing.
    void stop();
    bool hasTimeLeft() const { return minutesLeft_ * 60 + secondsLeft_ > 0; }
    /// The node that a wrong object keeps busy for a moment, so that crosses do not pile up.
    Sprite* clock() const { return clock_; }

private:
    void showTimeLeft();

    Sprite* clock_;
    Label* minutes_;
    Label* seconds_;
    int minutesLeft_ = 1;
    int secondsLeft_ = 0;
};

} // namespace game
