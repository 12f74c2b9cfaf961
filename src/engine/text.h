#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// Fills the "%d" of a name: numbered("Star_%d.png", 2) is "Star_2.png".
std::string numbered(std::string_view pattern, int number);
std::string numbered(std::string_view pattern, int first, int second);

/// One line on stderr, and in the log if there is one, for trouble that the game plays on through.
void warn(std::string_view line);

/// From now on every warning is also added to `file`, with the time, where a parent can find it. A log that has grown
/// large is first moved aside to `file` + ".old".
void keepWarningsIn(const std::filesystem::path& file);

} // namespace engine
