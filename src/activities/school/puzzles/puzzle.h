#pragma once

#include "activities/common/activity.h"

namespace game {

/// What the three puzzles share. Each is pushed over the puzzle room, lies on the same table top, and pops itself once
/// it is solved.
class Puzzle : public Activity {
protected:
    /// How far above the finger a carried thing rides.
    static constexpr Vec2 kLift{0, 55};

    Puzzle();

    /// The board on the left, and on the right the tray from which things are taken.
    void addBoardAndTray();
    /// Pops two columns in, row by row.
    static void viewStart(std::span<Sprite* const> targets, std::span<Sprite* const> sources);

    /// In a second, `ghost` starts gliding from where it is to `target`, over and over.
    void scheduleHint(Sprite* ghost, Vec2 target);
    /// For good, even if it has not started yet.
    void dismissHint();

    /// After `pause`: confetti and `flourish`, and a second later the way back to the room.
    void leaveSolved(
        Seconds pause, std::function<void()> flourish = [] {});

private:
    void PanelHint(Vec2 target);

    Sprite* background_;
    Sprite* ghost_ = nullptr;
};

} // namespace game
