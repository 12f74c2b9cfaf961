#pragma once

#include "activities/common/activity.h"

namespace game {

/// The bin that slides in from the side, swallows what is dragged to it and slides out again when it is full.
class Dustbin {
public:
    /// One thing that will go in, and where it comes to rest, measured from the bin's bottom left corner.
    struct Piece {
        std::string picture;
        Vec2 slot;
    };

    /// It waits `wings` to the side of `rest`: to the left when negative.
    Dustbin(Activity& activity, Vec2 rest, double wings, int z, const std::vector<Piece>& pieces);

    /// After a second, with a swish. `onStart` is called as it begins to move.
    void slideIn(std::function<void()> onStart = [] {});
    /// Tosses the piece in; every second one earns praise. As it lands the settings buttons come back.
    void swallow(std::size_t piece, std::function<void()> onLanded);
    /// After half a second. `onStart` is called as it begins to move.
    void slideOut(std::function<void()> onStart = [] {});

    bool full() const { return swallowed_ == inside_.size(); }

private:
    Activity& activity_;
    Vec2 wings_;
    Sprite* bin_;
    std::vector<Sprite*> inside_;
    std::size_t swallowed_ = 0;
};

} // namespace game
