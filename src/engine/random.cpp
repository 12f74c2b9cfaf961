#include "engine/random.h"

#include "engine/director.h"

#include <numeric>

namespace engine {

int randomInt(int lowest, int highest) {
    return std::uniform_int_distribution{lowest, highest}(director().random());
}

namespace {

/// From the clock, but apart for shuffles made within one tick of it, which would otherwise come out alike.
std::uint32_t clockSeed() {
    static std::int64_t lastTicks = 0;
    static std::uint32_t sameTick = 0;
    const std::int64_t ticks = director().platform().now().time_since_epoch().count();
    sameTick = ticks == lastTicks ? sameTick + 1 : 0;
    lastTicks = ticks;
    return static_cast<std::uint32_t>(ticks) + sameTick * 0x9E3779B9U;
}

} // namespace

std::vector<int> shuffledNumbers(int count, int first) {
    std::minstd_rand generator{clockSeed()};
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), first);
    for (int place = 0; place + 1 < count; ++place) {
        std::swap(numbers[place], numbers[std::uniform_int_distribution{place, count - 1}(generator)]);
    }
    return numbers;
}

} // namespace engine
