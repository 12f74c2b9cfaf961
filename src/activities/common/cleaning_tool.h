#pragma once

#include "activities/common/activity.h"
#include "activities/common/hints.h"

namespace game {

/// A tool that waits in the wings on the left, slides in, pulses until it is picked up, and is rubbed over its spots
/// of dirt until they have faded. The tools themselves, and what each does differently, are in cleaning_tools.h.
class CleaningTool {
public:
    /// What the tools of one room share.
    struct Room {
        Activity& activity;
        HintRings& rings;
        Sprite* proxy;
        KeptSound& sound;
    };

    /// Where a tool stands in one room, how it is held there, and what it has to clean.
    struct Job {
        Vec2 place;
        double floor; ///< the finger counts as being at least this high
        Vec2 hold;    ///< from the finger to the tool
        Vec2 reach;   ///< from the finger to its working end
        std::vector<Sprite*> spots;
        int step; ///< opacity per rub
        std::function<void()> onFinished;
    };

    virtual ~CleaningTool() = default;

    void slideIn();
    /// Slides `distance` to the left, then runs `afterwards`.
    void leave(double distance, Action afterwards);

    void press(Vec2 finger);
    void drag(Vec2 finger);
    void release();

protected:
    /// What a tool is, in any room.
    struct Kind {
        const char* picture;
        const char* sound;
        std::optional<Seconds> soundEvery; ///< none for a motor, which hums from the pick to the release
        bool worksByItself;                ///< rubs every frame while in contact, rather than once a move
    };

    CleaningTool(const Room& room, const Kind& kind, Job job);

    /// The tool's pictures while it works; null for none.
    virtual Action workingLoop() const { return nullptr; }
    virtual bool isDone(const Sprite* spot) const { return spot->opacity() == 0; }
    /// One rub on one spot.
    virtual void work(std::size_t spot);

    virtual void onPicked() {}
    virtual void onReleased() {}
    /// After each move, with the spot that the tool is on.
    virtual void onMoved(std::optional<std::size_t> /*spot*/) {}
    virtual void onSound() {}
    virtual void onSpotDone() {}

    /// The usual working loop: two pictures, 0.2 s each, and the tool's own for an instant.
    Action sway(const char* first, const char* second) const;

    Room room_;
    Kind kind_;
    Job job_;
    Sprite* sprite_;

private:
    std::optional<std::size_t> spotUnderProxy() const;
    void rub(std::size_t spot);
    void stopWorking();
    void invite();

    bool held_ = false;
    bool working_ = false;
};

} // namespace game
