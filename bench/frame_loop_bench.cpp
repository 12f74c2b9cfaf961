// Whether the desktop frame loop rests between frames when nothing holds it back (the offscreen window has no vsync),
// and while the window is minimised; and what each scene costs the whole process, the driver's threads included,
// while it waits for the child's next touch.

#include "hosts/desktop/frame_loop.h"
#include "support/scenes.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>
#include <ctime>
#include <thread>

namespace game {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::seconds kRunning{3};
/// How long a scene is left alone before it is measured, as the title screen is measured six seconds after launch.
constexpr Seconds kSettling = 6;

Seconds cpuSeconds(clockid_t clock) {
    timespec now{};
    ::clock_gettime(clock, &now);
    return static_cast<Seconds>(now.tv_sec) + static_cast<Seconds>(now.tv_nsec) / 1e9;
}

struct Share {
    double stepsPerSecond;
    double busy;  ///< of the main thread's time, what it did not spend asleep or waiting for the driver
    double cores; ///< the whole process's processor time, every thread's, per second of real time
};

/// Runs the real loop for a while, in real time, as the window's closing ends it.
Share runFor(FrameLoop& loop, TestHost& host, std::chrono::seconds running = kRunning) {
    long steps = 0;
    director().overlay().schedule("count", Director::kStep, [&steps] { ++steps; });
    std::jthread closer{[running] {
        std::this_thread::sleep_for(running);
        SDL_Event quit{.type = SDL_QUIT};
        SDL_PushEvent(&quit);
    }};
    const Seconds thread = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    const Seconds process = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    const auto start = Clock::now();
    loop.run();
    const Seconds wall = std::chrono::duration<Seconds>(Clock::now() - start).count();
    host.quitting = false;
    director().overlay().unschedule("count");
    return {static_cast<double>(steps) / wall, (cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - thread) / wall,
            (cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - process) / wall};
}

void frameLoopRests(benchmark::State& bench) {
    for ([[maybe_unused]] auto once : bench) {
        Player player{Screen::Bathroom};
        FrameLoop loop{offscreenWindow(), player.application(), player.host};
        const auto windowIs = [&loop](Uint8 what) {
            loop.handle({.window = {SDL_WINDOWEVENT, 0, 0, what, 0, 0, 0, 0, 0}});
        };
        const Share shown = runFor(loop, player.host);
        windowIs(SDL_WINDOWEVENT_MINIMIZED);
        const Share minimised = runFor(loop, player.host);
        windowIs(SDL_WINDOWEVENT_RESTORED);
        bench.counters = {{"shown_steps_per_s", shown.stepsPerSecond},
                          {"shown_busy", shown.busy},
                          {"shown_cores", shown.cores},
                          {"minimised_steps_per_s", minimised.stepsPerSecond},
                          {"minimised_busy", minimised.busy},
                          {"minimised_cores", minimised.cores}};
    }
}

BENCHMARK(frameLoopRests)->Iterations(1)->Unit(benchmark::kSecond);

/// The time of a frame drawn again with nothing changed since the last, to the end of the driver's work.
double unchangedFrameMilliseconds() {
    director().draw();
    glFinish();
    const auto start = Clock::now();
    director().draw();
    glFinish();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// A scene as the game enters it, left alone for a while, then run in the real frame loop untouched: drawn in full on
/// every frame, in full on a frame that changed (as the desktop does), by its changes into a frame kept in a texture,
/// and by its changes into the window (the offscreen one keeps its pixels), one after the other.
void sceneAtRest(benchmark::State& bench, const PlayableScene& scene) {
    using enum Director::Redraw;
    constexpr std::array<std::pair<Director::Redraw, const char*>, 4> kWays{{{Everything, "full"},
                                                                             {EverythingWhenChanged, "when_changed"},
                                                                             {Changes, "kept"},
                                                                             {ChangesInPlace, "in_place"}}};
    for ([[maybe_unused]] auto once : bench) {
        Player player;
        reach(player, scene);
        player.wait(kSettling);
        FrameLoop loop{offscreenWindow(), player.application(), player.host};
        for (const auto& [redraw, name] : kWays) {
            director().setRedraw(redraw);
            const Share rest = runFor(loop, player.host);
            const std::string way{name};
            bench.counters[way + "_cores"] = rest.cores;
            bench.counters[way + "_main_busy"] = rest.busy;
            bench.counters[way + "_steps_per_s"] = rest.stepsPerSecond;
            bench.counters[way + "_unchanged_frame_ms"] = unchangedFrameMilliseconds();
        }
        director().setRedraw(Everything);
    }
}

const bool kRegistered = [] {
    for (const PlayableScene& scene : kPlayableScenes) {
        benchmark::RegisterBenchmark(("AtRest/" + std::string{scene.name}).c_str(), sceneAtRest, scene)
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    }
    return true;
}();

} // namespace
} // namespace game
