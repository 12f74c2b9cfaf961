#include "engine/text.h"

#include <fmt/core.h>

namespace engine {

std::string numbered(std::string_view pattern, int number) {
    std::string name{pattern};
    if (const auto at = name.find("%d"); at != std::string::npos) {
        name.replace(at, 2, std::to_string(number));
    }
    return name;
}

std::string numbered(std::string_view pattern, int first, int second) {
    return numbered(numbered(pattern, first), second);
}

void warn(std::string_view line) {
    fmt::print(stderr, "{}\n", line);
}

} // namespace engine
