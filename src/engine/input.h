#pragma once

#include "engine/layer.h"

#include <deque>

namespace engine {

/// Queues what the finger and the back key do, and deals it out to layers between steps. Points are in world space.
class Input {
public:
    void touchBegan(Vec2 point);
    void touchMoved(Vec2 point);
    /// Also for a touch that is cut off. Without a finger down it does nothing.
    void touchEnded();
    void backKey() { queue_.push_back({Kind::BackKey, {}}); }

    /// While off, nobody hears anything.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool enabled() const { return enabled_; }

    /// Delivers queued events to the trees of `roots`, bottom one first, until `interrupted` says so. It delivers one
    /// move at most: rubbing is counted in moves, and a fast mouse must not clean faster.
    void deliver(const std::vector<Node*>& roots, const std::function<bool()>& interrupted);
    /// Forgets the listeners that are no longer within `roots`.
    void keepOnlyWithin(const std::vector<Node*>& roots);

private:
    enum class Kind { Began, Moved, Ended, BackKey };
    struct Event {
        Kind kind;
        Vec2 point;
    };

    void dispatch(const Event& event, const std::vector<Node*>& roots);
    void tell(void (Layer::*handler)(const Touch&), Vec2 point, const std::vector<Node*>& roots);

    std::deque<Event> queue_;
    std::optional<Vec2> finger_; ///< as the host last reported it
    Vec2 delivered_;             ///< as the layers last heard it
    std::vector<Layer*> listeners_;
    bool enabled_ = true;
};

} // namespace engine
