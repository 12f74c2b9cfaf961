#pragma once

#include "engine/geometry.h"

#include <memory>
#include <optional>

namespace engine {

class Node;

/// Something that a node does over time. Made by the functions of actions.h and handed to `Node::run`.
class Behaviour {
public:
    /// The node at work, and whether a callback has meanwhile stopped the action that this is a part of.
    struct Run {
        Node& node;
        const bool& stopped;
    };

    Behaviour() = default;
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;
    virtual ~Behaviour() = default;

    /// Starts from the node's present state. A repeat calls this again for every round.
    virtual void begin(Node& node) = 0;
    /// Once finished, returns the part of `time` that was not needed.
    virtual std::optional<Seconds> advance(const Run& run, Seconds time) = 0;

    using Curve = double (*)(double progress);
    /// Bends the progress of the changes in it, each over its own time.
    virtual void ease(Curve /*curve*/) {}
};

using Action = std::unique_ptr<Behaviour>;

/// Sums of sixtieths fall a hair short of round numbers.
inline constexpr Seconds kTimeSlack = 1e-7;

} // namespace engine
