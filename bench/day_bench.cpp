// The resident memory of a process that plays the whole day twice over.

#include "app/keys.h"
#include "solo.h"
#include "support/player.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <iostream>

namespace game {
namespace {

constexpr Seconds kLongestDay = 4 * 60 * 60;
/// Drawing every frame would take the day far longer, and a few frames in each scene reach its memory all the same.
constexpr int kFramesPerDrawing = 4;
constexpr double kKibibytesPerMebibyte = 1024;

/// The most that the process has had resident since it started, or since the last `forgetPeak`.
double peakMebibytes() {
    std::ifstream status{"/proc/self/status"};
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) {
            return std::stod(line.substr(line.find_first_of("0123456789"))) / kKibibytesPerMebibyte;
        }
    }
    throw std::runtime_error{"the kernel does not tell the peak resident memory"};
}

void forgetPeak() {
    std::ofstream{"/proc/self/clear_refs"} << "5";
}

/// A new child from the splash screen to the end of the last level, on a fresh saved game.
void playADay() {
    Player player;
    long frames = 0;
    player.stepper = [&frames] {
        director().step();
        if (++frames % kFramesPerDrawing == 0) {
            director().draw();
            offscreenWindow().present(); // as the frame loop does: the driver keeps what it has not shown
        }
    };
    player.playUntil([] { return store().getBool(keys::kAllLevelsComplete) && !Player::levelHasEnded(); }, kLongestDay);
}

void playTwoDays() {
    playADay();
    const double first = peakMebibytes();
    forgetPeak();
    playADay();
    std::cout << first << ' ' << peakMebibytes() << '\n';
}

const Solo kTwoDays{"two-days", playTwoDays};

void peakMemoryOverTwoDays(benchmark::State& bench) {
    for ([[maybe_unused]] auto once : bench) {
        std::istringstream peaks{runSolo("two-days")};
        double first = 0;
        double second = 0;
        peaks >> first >> second;
        bench.counters = {
            {"first_day_peak_mib", first}, {"second_day_peak_mib", second}, {"growth_mib", second - first}};
    }
}

BENCHMARK(peakMemoryOverTwoDays)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace game
