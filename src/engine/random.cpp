#include "engine/random.h"

#include "engine/director.h"

#include <numeric>

namespace engine {

int randomInt(int lowest, int highest) {
    return std::uniform_int_distribution{lowest, highest}(director().random());
}

std::vector<int> shuffledNumbers(int count, int first) {
    const auto ticks = director().platform().now().time_since_epoch().count();
    std::minstd_rand generator{static_cast<std::uint32_t>(ticks)};
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), first);
    for (int place = 0; place + 1 < count; ++place) {
        std::swap(numbers[place], numbers[std::uniform_int_distribution{place, count - 1}(generator)]);
    }
    return numbers;
}

} // namespace engine
