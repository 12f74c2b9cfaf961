/*
 * Builds actions out of other actions: one after another, side by side, or round after round. A
 * composite owns its parts and hands each frame's time down to them. What a part leaves over goes
 * on to the next step or round, so chains of short steps lose no time at frame boundaries. The
 * stopped flag is checked along the way, since a callback in one part may stop the whole action.
 */
#include "engine/actions.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

class Group : public Behaviour {
public:
    explicit Group(std::vector<Action> members) : members_(std::move(members)) {}

    // A sequence of two eased moves therefore runs the full curve twice, once in each move.
    void ease(Curve curve) final {
        for (const Action& member : members_) {
            member->ease(curve);
        }
    }

protected:
    std::vector<Action> members_;
};

class Sequence final : public Group {
public:
    using Group::Group;

    void begin(Node& node) override { moveOnTo(0, node); }

    std::optional<Seconds> advance(const Run& run, Seconds time) override {
        for (; current_ < members_.size() && !run.stopped; moveOnTo(current_ + 1, run.node)) {
            // With steps of 0.2 s and 5 s, a time of 0.3 s finishes the first and hands 0.1 s to
            // the second.
            const auto left = members_[current_]->advance(run, time);
            if (!left) {
                return std::nullopt;
            }
            time = *left;
        }
        return time;
    }

private:
    void moveOnTo(std::size_t step, Node& node) {
        current_ = step;
        if (step < members_.size()) {
            // A step begins only when its turn comes, so it starts from what the earlier steps
            // made of the node.
            members_[step]->begin(node);
        }
    }

    std::size_t current_ = 0;
};

class Together final : public Group {
public:
    using Group::Group;

    void begin(Node& node) override {
        unfinished_.clear();
        for (const Action& member : members_) {
            member->begin(node);
            unfinished_.push_back(member.get());
        }
    }

    std::optional<Seconds> advance(const Run& run, Seconds time) override {
        Seconds leastLeft = time;
        std::erase_if(unfinished_, [&](Behaviour* member) {
            // After a stop the remaining members count as finished without being advanced.
            const auto left = run.stopped ? time : member->advance(run, time);
            // The slowest member decides: parts of 0.12 s and 0.15 s given 0.2 s leave 0.08 s and
            // 0.05 s, so 0.05 s is passed on.
            leastLeft = std::min(leastLeft, left.value_or(0));
            return left.has_value();
        });
        return unfinished_.empty() ? std::optional{leastLeft} : std::nullopt;
    }

private:
    // Points to actions that members_ owns.
    std::vector<Behaviour*> unfinished_;
};

// Without a number of times it goes on for ever. It does not override ease, so a curve put on a
// repeat does not reach its round.
class Repeat final : public Behaviour {
public:
    Repeat(std::optional<int> times, Action round) : times_(times), round_(std::move(round)) {}

    // The round itself begins in advance, so a repeat of 0 times never touches the node.
    void begin(Node& /*node*/) override {
        done_ = 0;
        begun_ = false;
    }

    std::optional<Seconds> advance(const Run& run, Seconds time) override {
        while (!run.stopped && (!times_ || done_ < *times_)) {
            const bool fresh = !std::exchange(begun_, true);
            if (fresh) {
                round_->begin(run.node);
            }
            // Several rounds fit into one frame: rounds of 0.5 s given 1.2 s run twice and leave
            // 0.2 s for a third.
            const auto left = round_->advance(run, time);
            if (!left) {
                return std::nullopt;
            }
            begun_ = false;
            if (times_) {
                ++done_;
            } else if (fresh && *left == time) {
                return std::nullopt; // the round took no time; the next one waits for the next frame
            }
            time = *left;
        }
        return time;
    }

private:
    std::optional<int> times_;
    Action round_;
    int done_ = 0;
    bool begun_ = false;
};

} // namespace

Action sequence(std::vector<Action> steps) {
    return std::make_unique<Sequence>(std::move(steps));
}

Action together(std::vector<Action> parts) {
    return std::make_unique<Together>(std::move(parts));
}

Action repeat(int times, Action round) {
    return std::make_unique<Repeat>(times, std::move(round));
}

Action forever(Action round) {
    return std::make_unique<Repeat>(std::nullopt, std::move(round));
}

} // namespace engine
