#pragma once

#include "activities/common/activity.h"

namespace game {

/// The glinting badges on a row of choices. A choice is locked for as long as its badge is visible.
class VideoBadges {
public:
    /// A tap on a badge keeps `busyLock` busy for a second, and is ignored while it is busy.
    VideoBadges(Activity& activity, Node* busyLock) : activity_(activity), busyLock_(busyLock) {}

    /// Adds the badge of the next choice.
    Sprite* add(Node& parent, Vec2 position, bool locked);

    bool isLocked(std::size_t choice) const { return badges_.at(choice)->visible(); }
    /// Opens the video offer if the finger, in the badges' own space, is on this choice's badge. Returns whether.
    bool offerVideo(std::size_t choice, Vec2 finger);
    void unlockAll();

    std::span<Sprite* const> sprites() const { return badges_; }

private:
    Activity& activity_;
    Node* busyLock_;
    std::vector<Sprite*> badges_;
};

} // namespace game
