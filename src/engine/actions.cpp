/*
 * Makes the basic actions, nearly all of them from one template, Change. When a change begins, its
 * start function reads the node and returns a second function, which then applies the progress
 * frame by frame. Instant effects are changes of no duration, and easing swaps the curve that
 * bends the progress. Since the node is read at the beginning and not when the action is made, an
 * action can be built early and repeated.
 */
#include "engine/actions.h"

#include "engine/director.h"
#include "engine/sprite.h"
#include "engine/text.h"

#include <algorithm>
#include <numbers>

namespace engine {
namespace {

/// A change spread over a duration. `Start` looks at the node and returns the function that applies a progress.
template <class Start>
class Change final : public Behaviour {
public:
    Change(Seconds duration, Start start) : duration_(duration), start_(std::move(start)) {}

    // Called again for each round of a repeat, so relative changes add up. The curve stays. The
    // new function is emplaced because a lambda with captures cannot be assigned.
    void begin(Node& node) override {
        elapsed_ = 0;
        apply_.emplace(start_(node));
    }

    std::optional<Seconds> advance(const Run& /*run*/, Seconds time) override {
        elapsed_ += time;
        // The slack lets six frames of a sixtieth complete 0.1 s even if their sum falls just
        // short. A duration of 0 fails this test at once, so the division below never sees it.
        if (elapsed_ + kTimeSlack < duration_) {
            (*apply_)(curve_(elapsed_ / duration_));
            return std::nullopt;
        }
        (*apply_)(1.0);
        // The end is applied as exactly 1, past the curve, so rounding in a curve cannot leave the
        // node off its target. The slack can make the difference slightly negative, hence the
        // lower bound.
        return std::max(0.0, elapsed_ - duration_);
    }

    void ease(Curve curve) override { curve_ = curve; }

private:
    Seconds duration_;
    Seconds elapsed_ = 0;
    Curve curve_ = [](double progress) { return progress; };
    // Must live as long as apply_, which may refer to things captured in here, as in instantly and
    // tween.
    Start start_;
    std::optional<std::invoke_result_t<Start&, Node&>> apply_;
};

template <class Start>
Action change(Seconds duration, Start start) {
    return std::make_unique<Change<Start>>(duration, std::move(start));
}

Action instantly(std::function<void(Node&)> effect) {
    // The effect runs in advance, not in begin, and once per round. The inner lambda refers to the
    // stored function instead of copying it.
    return change(0, [act = std::move(effect)](Node& node) { return [&act, &node](double) { act(node); }; });
}

/// Leads the node along `path`, carrying along whatever else has moved it in the meantime.
template <class Path>
auto follow(Node& node, Path path) {
    return [&node, path, last = node.position(), drift = Vec2{}](double t) mutable {
        // If the last step left x at 10 and something else moved it to 13, the drift is 3, and a
        // path now at 12 puts the node at 15. This lets two movements run together, but a moveTo
        // then ends at its target plus the drift.
        drift += node.position() - last;
        last = path(t) + drift;
        node.setPosition(last);
    };
}

auto travel(Node& node, Vec2 target) {
    return follow(node, [from = node.position(), target](double t) { return lerp(from, target, t); });
}

auto turn(Node& node, double from, double to) {
    // Sets the angle outright, without follow's drift, so two turns at the same time do not add
    // up.
    return [&node, from, to](double t) { node.setRotation(std::lerp(from, to, t)); };
}

std::uint8_t blendByte(int from, int to, double t) {
    // Curves that overshoot need the clamp: from 0 to 255 at a progress of 1.1 gives 280.5, which
    // does not fit a byte. Fractions are cut off.
    return static_cast<std::uint8_t>(std::clamp(std::lerp(from, to, t), 0.0, 255.0));
}

constexpr double kOvershoot = 1.70158;

double backIn(double t, double overshoot) {
    // Runs from 0 to 1 but first dips below 0; with kOvershoot it reaches about -0.1 near t =
    // 0.42.
    return t * t * ((overshoot + 1) * t - overshoot);
}

/// Runs the curve into the middle and its mirror image out of it.
double inOut(double t, Behaviour::Curve in) {
    // The halves meet at 0.5 only if the curve gives 1 at 1.
    return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

double elasticIn(double t) {
    constexpr double kPeriod = 0.3;
    // A swing that grows 1024-fold on the way to exactly 1. At 0 it is about -0.0005, too little
    // to see as a jump.
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * std::numbers::pi / kPeriod);
}

Action eased(Action action, Behaviour::Curve curve) {
    // Changes the action in place. A change holds one curve, so a second easing replaces the
    // first.
    action->ease(curve);
    return action;
}

} // namespace

Action wait(Seconds duration) {
    return change(duration, [](Node&) { return [](double) {}; });
}

Action moveTo(Seconds duration, Vec2 target) {
    return change(duration, [target](Node& node) { return travel(node, target); });
}

Action moveBy(Seconds duration, Vec2 offset) {
    // The target is worked out when the action begins, so each round of a repeat moves on from
    // where the last one ended.
    return change(duration, [offset](Node& node) { return travel(node, node.position() + offset); });
}

Action hop(Seconds duration, double height, int jumps) {
    return change(duration, [=](Node& node) {
        return follow(node, [=, ground = node.position()](double t) {
            // The fraction of the current jump. With 2 jumps, t = 0.25 gives 0.5, the top of the
            // first one at full height; t = 1 gives 0, back on the ground.
            const double phase = std::fmod(t * jumps, 1.0);
            return ground + Vec2{0, 4 * height * phase * (1 - phase)};
        });
    });
}

Action scaleTo(Seconds duration, Vec2 scale) {
    return change(duration, [scale](Node& node) {
        return [&node, scale, from = node.scale()](double t) { node.setScale(lerp(from, scale, t)); };
    });
}

Action scaleTo(Seconds duration, double scale) {
    return scaleTo(duration, {scale, scale});
}

Action rotateTo(Seconds duration, double degrees) {
    return change(duration, [degrees](Node& node) {
        // Takes the shorter way round: from 350 to 10 the remainder is 20, so the turn runs from
        // -10, the same direction as 350, up to 10. The node ends with exactly the given angle.
        return turn(node, degrees - std::remainder(degrees - node.rotation(), 360.0), degrees);
    });
}

Action rotateBy(Seconds duration, double degrees) {
    // Not shortened as in rotateTo, so 360 makes a full turn.
    return change(duration, [degrees](Node& node) { return turn(node, node.rotation(), node.rotation() + degrees); });
}

Action fadeTo(Seconds duration, int opacity) {
    return change(duration, [opacity](Node& node) {
        return [&node, opacity, from = node.opacity()](double t) { node.setOpacity(blendByte(from, opacity, t)); };
    });
}

Action tintTo(Seconds duration, Color tint) {
    return change(duration, [tint](Node& node) {
        return [&node, tint, from = node.tint()](double t) {
            node.setTint({blendByte(from.r, tint.r, t), blendByte(from.g, tint.g, t), blendByte(from.b, tint.b, t)});
        };
    });
}

Action blink(Seconds duration) {
    // Hidden for the first half and visible for the second, so it ends visible whatever the node
    // was before.
    return change(duration, [](Node& node) { return [&node](double t) { node.setVisible(t >= 0.5); }; });
}

Action tween(Seconds duration, std::function<void(double)> apply) {
    // Passes on the eased progress, which a back or elastic curve can take outside 0 to 1; the
    // last call gets 1.
    return change(duration, [step = std::move(apply)](Node&) { return std::cref(step); });
}

Action call(std::function<void()> callback) {
    return instantly([act = std::move(callback)](Node&) { act(); });
}

Action appear() {
    return instantly(&Node::show);
}

Action vanish() {
    return instantly(&Node::hide);
}

Action placeAt(Vec2 position) {
    return instantly([position](Node& node) { node.setPosition(position); });
}

Action removeSelf() {
    return instantly(&Node::removeFromParent);
}

Action sound(std::string name) {
    return call([effect = std::move(name)] { audio().play(effect); });
}

Action showPicture(std::string name) {
    // The node must be a Sprite; for another kind the cast throws std::bad_cast.
    return instantly([file = std::move(name)](Node& node) { dynamic_cast<Sprite&>(node).setPicture(file); });
}

Action animate(std::string_view pattern, int first, int last, Seconds perFrame) {
    // Counts down when last is below first: 3 to 1 shows 3, 2, 1. Both ends are shown, and the
    // last picture is held for perFrame too.
    const int direction = last < first ? -1 : 1;
    std::vector<Action> frames;
    for (int number = first; number != last + direction; number += direction) {
        frames.push_back(showPicture(numbered(pattern, number)));
        frames.push_back(wait(perFrame));
    }
    return sequence(std::move(frames));
}

Action after(Seconds delay, std::function<void()> callback) {
    return sequence(wait(delay), call(std::move(callback)));
}

Action easeBackIn(Action action) {
    return eased(std::move(action), [](double t) { return backIn(t, kOvershoot); });
}

Action easeBackOut(Action action) {
    // The mirror image of easeBackIn: it passes the target by about a tenth of the way, then comes
    // back. The lambdas here capture nothing, as Curve is a plain function pointer.
    return eased(std::move(action), [](double t) { return 1 - backIn(1 - t, kOvershoot); });
}

// The stronger curve dips to about -0.2, which the halving in inOut brings to the same -0.1 as in
// easeBackIn.
Action easeBackInOut(Action action) {
    // Half the curve covers half the way, so it takes a stronger constant to overshoot as far.
    return eased(std::move(action),
                 [](double t) { return inOut(t, [](double half) { return backIn(half, kOvershoot * 1.525); }); });
}

// The widest swings lie around the middle, where they pass the start and then the target by nearly
// a fifth of the way.
Action easeElasticInOut(Action action) {
    return eased(std::move(action), [](double t) { return inOut(t, elasticIn); });
}

} // namespace engine
