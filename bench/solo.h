#pragma once

#include <string>
#include <string_view>

namespace game {

/// A measurement that needs a process of its own, from launch to exit: the bench runs itself again as
/// `brindlewick_bench --only=NAME`, which does that one thing, prints what it found and exits.
struct Solo {
    Solo(std::string_view name, void (*run)());
};

/// Runs the bench again for one solo, and returns the last line that it printed. Throws if it failed.
std::string runSolo(std::string_view name);

/// Ends a solo at once, as a player's closing of the window would, without unloading anything.
[[noreturn]] void endSolo();

} // namespace game
