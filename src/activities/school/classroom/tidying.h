#pragma once

#include "activities/common/activity.h"
#include "activities/common/hints.h"

namespace game {

/// Putting things away: each ringed thing is carried to its own place, which shows itself in grey while the thing is
/// in the hand and lights up when it arrives. The pens and the classroom's objects go the same way.
class Tidying {
public:
    struct Setup {
        std::vector<Sprite*> items;
        std::vector<Vec2> homes;
        std::vector<Sprite*> places;
        HintRings& rings;
        std::function<void()> onTidy;
    };

    Tidying(Activity& activity, Setup setup);

    /// The things can be picked up, and their rings come after a second.
    void open();

    void press(Vec2 finger);
    void drag(Vec2 finger);
    void release();

private:
    void putAway(std::size_t item);
    bool tidy() const;

    Activity& activity_;
    Setup setup_;
    std::optional<std::size_t> carried_;
};

} // namespace game
