#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Fills the "%d" of a name: numbered("Star_%d.png", 2) is "Star_2.png".
std::string numbered(std::string_view pattern, int number);
std::string numbered(std::string_view pattern, int first, int second);

/// One line on stderr, for trouble that the game plays on through.
void warn(std::string_view line);

} // namespace engine
