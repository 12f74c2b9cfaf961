// Whether the desktop frame loop rests between frames when nothing holds it back (the offscreen window has no vsync),
// and while the window is minimised.

#include "hosts/desktop/frame_loop.h"
#include "support/player.h"

#include <benchmark/benchmark.h>
#include <ctime>
#include <thread>

namespace game {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::seconds kRunning{3};

Seconds mainThreadSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<Seconds>(now.tv_sec) + static_cast<Seconds>(now.tv_nsec) / 1e9;
}

struct Share {
    double stepsPerSecond;
    double busy; ///< of the main thread's time, what it did not spend asleep or waiting for the driver
};

/// Runs the real loop for a while, in real time, as the window's closing ends it.
Share runFor(FrameLoop& loop, TestHost& host) {
    long steps = 0;
    director().overlay().schedule("count", Director::kStep, [&steps] { ++steps; });
    std::jthread closer{[] {
        std::this_thread::sleep_for(kRunning);
        SDL_Event quit{.type = SDL_QUIT};
        SDL_PushEvent(&quit);
    }};
    const Seconds cpu = mainThreadSeconds();
    const auto start = Clock::now();
    loop.run();
    const Seconds wall = std::chrono::duration<Seconds>(Clock::now() - start).count();
    host.quitting = false;
    director().overlay().unschedule("count");
    return {static_cast<double>(steps) / wall, (mainThreadSeconds() - cpu) / wall};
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
                          {"minimised_steps_per_s", minimised.stepsPerSecond},
                          {"minimised_busy", minimised.busy}};
    }
}

BENCHMARK(frameLoopRests)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace game
