#pragma once

#include "engine/action.h"

#include <string>
#include <vector>

namespace engine {

/// The actions that one node is running. Stopping only marks them, and `sweep` clears up between steps, so that an
/// action's own callback may stop it or add others.
class Agenda {
public:
    void add(Action action, std::string_view name = {});
    void stop(std::string_view name);
    void stopAll();
    bool idle() const;

    /// Drops what has ended and admits what was added. Returns whether there is anything to advance.
    bool sweep();
    /// Advances what the last sweep admitted.
    void advance(Node& node, Seconds time);

private:
    struct Entry {
        Action action;
        std::string name;
        bool begun = false;
        bool stopped = false;
    };

    std::vector<std::unique_ptr<Entry>> entries_;
    std::size_t admitted_ = 0;
};

} // namespace engine
