// Frames, logic, entry and memory, measured while the simulated player plays. docs/performance.md has the budgets.

#include "support/scenes.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>
#include <ctime>
#include <numeric>

namespace game {
namespace {

using Clock = std::chrono::steady_clock;

constexpr Seconds kShortestPlay = 10;

double millisecondsOf(const auto& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// The processor time of the whole process so far, the driver's threads included.
double processMilliseconds() {
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double percentile(std::vector<double> samples, double rank) {
    const auto at = samples.begin() + static_cast<std::ptrdiff_t>(rank * static_cast<double>(samples.size() - 1));
    std::nth_element(samples.begin(), at, samples.end());
    return *at;
}

void drawAndWait() {
    director().draw();
    glFinish();
}

/// The yardstick: one window-sized picture, blended.
class Yardstick {
public:
    double measure() {
        const Target window{director().windowPixels()};
        list_.reset({{}, veil_.size()});
        list_.picture(veil_, list_.view(), {}, kWhite, Blend::Normal);
        return millisecondsOf([&] {
            Renderer::clear(window, Color::grey(0));
            director().renderer().render(list_, window);
            glFinish();
        });
    }

private:
    Texture veil_{Image{1280, 768, {200, 120, 40, 128}}};
    DrawList list_;
};

/// The times of a scene's own frames, with the yardstick measured in between so that both meet the same machine.
struct Timings {
    std::vector<double> logic, frames, yardstick;
    /// What each frame cost the process, every thread's time.
    std::vector<double> processor;
    double entry = 0;
};

Timings play(const PlayableScene& scene, Director::Redraw redraw) {
    Player player;
    director().setRedraw(redraw);
    Yardstick yardstick;
    Timings timings;
    bool inside = false;
    player.stepper = [&] {
        const double processorBefore = processMilliseconds();
        const double logic = millisecondsOf([] { director().step(); });
        const bool wasInside = std::exchange(inside, nameOfStage() == scene.name);
        if (!inside) {
            return;
        }
        const double frame = logic + millisecondsOf(drawAndWait);
        if (!wasInside) {
            timings.entry = std::max(timings.entry, frame);
            return;
        }
        timings.logic.push_back(logic);
        timings.frames.push_back(frame);
        timings.processor.push_back(processMilliseconds() - processorBefore);
        if (timings.frames.size() % 8 == 0) {
            timings.yardstick.push_back(yardstick.measure());
        }
    };
    drawAndWait(); // the driver compiles its shaders once a process, which is part of the launch
    yardstick.measure();
    // A scene is made when it is asked for, so the asking has to fall inside a step to be timed.
    director().overlay().scheduleOnce("enter", 0, [&scene] { Player::prepareFor(scene.from); });
    player.step();
    player.playUntil([&] { return inside || Player::levelHasEnded(); });
    if (!inside) {
        reach(player, scene);
    }
    player.wait(kShortestPlay);
    player.playUntil([&] { return !inside || Player::levelHasEnded(); });
    if (inside) {
        player.wait(4); // the level-end screen
    }
    return timings;
}

void measureScene(benchmark::State& bench, const PlayableScene& scene, Director::Redraw redraw) {
    for ([[maybe_unused]] auto once : bench) {
        const Timings timings = play(scene, redraw);
        const double yardstick = percentile(timings.yardstick, 0.5);
        bench.SetIterationTime(percentile(timings.frames, 0.5) / 1000);
        bench.counters = {{"yardstick_ms", yardstick},
                          {"median_x", percentile(timings.frames, 0.5) / yardstick},
                          {"p99_x", percentile(timings.frames, 0.99) / yardstick},
                          {"logic_ms", std::reduce(timings.logic.begin(), timings.logic.end()) / timings.logic.size()},
                          {"median_ms", percentile(timings.frames, 0.5)},
                          {"processor_ms", std::reduce(timings.processor.begin(), timings.processor.end()) /
                                               static_cast<double>(timings.processor.size())},
                          {"p99_ms", percentile(timings.frames, 0.99)},
                          {"entry_ms", timings.entry}};
    }
}

const bool kRegistered = [] {
    // Drawn in full, and by the changes into a frame kept in a texture, as the desktop draws where the window does not
    // say how old its buffer is. The yardstick draws into the window, not into the kept frame.
    for (const auto& [way, redraw] :
         {std::pair{"Scene/", Director::Redraw::Everything}, std::pair{"SceneByChanges/", Director::Redraw::Changes}}) {
        for (const PlayableScene& scene : kPlayableScenes) {
            benchmark::RegisterBenchmark((way + std::string{scene.name}).c_str(), measureScene, scene, redraw)
                ->Iterations(1)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        }
    }
    return true;
}();

} // namespace
} // namespace game
