// The drawing room's fill, against the cheapest pass over the same texels that there is.

#include "activities/school/drawing/flood_fill_sprite.h"
#include "support/device.h"

#include <benchmark/benchmark.h>

namespace game {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::array<Color, 2> kPaints{{{17, 148, 232, 255}, {253, 3, 26, 255}}};

/// Fills a blank sketch the size of the screen, without sending it to the GPU, and in the same round writes every
/// texel of a buffer of that size with std::fill. `times_std_fill` is the one over the other.
void fillABlankSketch(benchmark::State& bench) {
    TestHost host;
    ScratchFolder folder;
    Director engine{{host, BUILD_DIR "/assets", folder.path(), offscreenWindow().pixels(), 1, nullptr}};
    FloodFillSprite sketch;
    sketch.initWithImage(Image{1024, 768, kWhite});
    std::vector<Color> plain(1024 * 768, kWhite);

    Clock::duration filling{};
    Clock::duration plainly{};
    std::size_t round = 0;
    for (auto _ : bench) {
        const Color paint = kPaints.at(++round % kPaints.size());
        const auto start = Clock::now();
        sketch.fillTexels(512, 384, paint);
        const auto middle = Clock::now();
        std::fill(plain.begin(), plain.end(), paint);
        benchmark::DoNotOptimize(plain.data());
        benchmark::ClobberMemory();
        filling += middle - start;
        plainly += Clock::now() - middle;
    }
    bench.counters = {
        {"fill_ms", std::chrono::duration<double, std::milli>(filling).count() / static_cast<double>(round)},
        {"std_fill_ms", std::chrono::duration<double, std::milli>(plainly).count() / static_cast<double>(round)},
        {"times_std_fill", static_cast<double>(filling.count()) / static_cast<double>(plainly.count())},
    };
}

BENCHMARK(fillABlankSketch)->Unit(benchmark::kMillisecond)->MinTime(2);

} // namespace
} // namespace game
