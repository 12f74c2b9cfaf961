// From launch to the first frame, against the opening of a bare GL window, each in a process of its own.

#include "catalog.h"
#include "solo.h"
#include "support/device.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

namespace game {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kLaunches = 7;

void showAndFinish(Window& window) {
    window.present();
    glFinish();
}

/// The least that a game can show: the window, cleared.
void openABareWindow() {
    Window& window = offscreenWindow();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    showAndFinish(window);
}

/// The game's own launch, as its main does it, to the end of the first frame.
void launchTheGame() {
    Window& window = offscreenWindow();
    DesktopHost host{true};
    StandInAdKit adKit{false};
    const ScratchFolder data;
    Director engine{{host, BUILD_DIR "/assets", data.path(), window.pixels(), 1, Mixer::open()}};
    if (auto icon = assets().image("Icon.png")) {
        window.setIcon(std::move(*icon));
    }
    GameApplication application{host, adKit, createScene};
    application.launch();
    director().step();
    director().draw();
    showAndFinish(window);
    endSolo();
}

const Solo kBareWindow{"bare-window", openABareWindow};
const Solo kFirstFrame{"first-frame", launchTheGame};

double median(std::vector<double> samples) {
    std::nth_element(samples.begin(), samples.begin() + samples.size() / 2, samples.end());
    return samples[samples.size() / 2];
}

double launchMilliseconds(std::string_view solo) {
    const auto start = Clock::now();
    runSolo(solo);
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// Launches each in turn, so that both meet the same machine.
void launchToFirstFrame(benchmark::State& bench) {
    for ([[maybe_unused]] auto once : bench) {
        std::vector<double> bare;
        std::vector<double> game;
        for (int i = 0; i < kLaunches; ++i) {
            bare.push_back(launchMilliseconds("bare-window"));
            game.push_back(launchMilliseconds("first-frame"));
        }
        bench.SetIterationTime(median(game) / 1000);
        bench.counters = {{"bare_window_ms", median(bare)},
                          {"first_frame_ms", median(game)},
                          {"first_frame_x", median(game) / median(bare)}};
    }
}

BENCHMARK(launchToFirstFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace game
