// The resident memory of a process that plays every scene of the day, and then the whole day again.

#include "solo.h"
#include "support/scenes.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>
#include <fstream>
#include <iostream>

namespace game {
namespace {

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

/// Every scene of the day in its order, each reached and played by its guide as the scene bench does.
void playADay(Player& player) {
    for (const PlayableScene& scene : kPlayableScenes) {
        reach(player, scene);
        player.playUntil([&scene] { return nameOfStage() != scene.name || Player::levelHasEnded(); });
        player.wait(4); // the level-end screen, or the next scene coming in
    }
}

/// Two days in a row on one launch, with frames drawn as the frame loop draws them.
void playTwoDays() {
    Player player;
    long frames = 0;
    player.stepper = [&frames] {
        director().step();
        if (++frames % kFramesPerDrawing == 0) {
            director().draw();
            // A window's swap hands the frame to the driver, but the offscreen window's does nothing, and the driver
            // would keep every frame that it has been given.
            glFinish();
        }
    };
    playADay(player);
    const double first = peakMebibytes();
    forgetPeak();
    playADay(player);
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
