/*
 * Makes MP3 files from recipes by running command-line tools and mixing the samples in memory.
 * soundsOf only reads the book and fingerprints it; the tools run when a job is carried out. Each
 * layer is recorded or synthesised, passed through sox as mono floats, brought to its level and
 * added at each of its starts. The finished mix is trimmed unless it loops, brought to its peak
 * and encoded.
 */
#include "bake/sound_recipe.h"
#include "bake/workshop.h"

#include <cmath>
#include <cstring>

namespace bake {
namespace {

using Samples = std::vector<float>;

constexpr int kRate = 44100;
constexpr float kInaudible = 0.004F; // of the peak
constexpr std::size_t kTailFade = kRate / 100;

// Decibels of amplitude: 0 gives 1, and -20 gives 0.1.
float gainOf(double decibels) {
    return static_cast<float>(std::pow(10, decibels / 20));
}

std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kRate));
}

void normalise(Samples& samples, double peak) {
    float loudest = 0;
    for (const float sample : samples) {
        loudest = std::max(loudest, std::abs(sample));
    }
    // Also keeps the division below away from zero, and catches an empty list.
    if (loudest < 1e-3F) {
        fail("is silent, or has a silent layer");
    }
    for (float& sample : samples) {
        sample *= gainOf(peak) / loudest;
    }
}

/// What sox should read: a recording of the tune or the words, or nothing for a layer that it synthesises itself.
std::vector<std::string> record(const SoundRecipe::Layer& layer, const Workshop& shop, const fs::path& soundFont) {
    const std::string wave = shop.file("layer.wav");
    switch (layer.source) {
    case SoundRecipe::Source::Sox: return {"-r", std::to_string(kRate), "-n"};
    case SoundRecipe::Source::Speech: shop.run({"flite", "-voice", "slt", "-t", layer.text, "-o", wave}); break;
    case SoundRecipe::Source::Tune:
        shop.run({"abc2midi", shop.write("layer.abc", layer.text), "-o", shop.file("layer.mid")});
        shop.run({"fluidsynth", "-niq", "-g", "0.4", "-r", std::to_string(kRate), "-O", "float", "-F", wave, soundFont,
                  shop.file("layer.mid")});
    }
    return {"-v", "0.5", wave}; // headroom for the effects
}

Samples renderLayer(const SoundRecipe::Layer& layer, const Workshop& shop, const fs::path& soundFont) {
    std::vector<std::string> command = record(layer, shop, soundFont);
    // sox expects its global options, the input, the output and then the effects, in this order.
    // -R makes its random numbers repeatable, so the same recipe gives the same noise.
    command.insert(command.begin(), {"sox", "-R"});
    command.insert(command.end(), {"-t", "f32", "-c", "1", "-r", std::to_string(kRate), shop.file("layer.raw")});
    command.insert(command.end(), layer.effects.begin(), layer.effects.end());
    shop.run(command);

    const std::string bytes = mustRead(shop.file("layer.raw"));
    Samples samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    normalise(samples, layer.level);
    return samples;
}

/// In a loop, whatever runs past the end comes round to the start, so the seam is like any other moment.
void mixIn(Samples& mix, const Samples& layer, std::size_t start, bool looping) {
    // Only a sound that does not loop grows. A loop of 8 s has 352800 samples for good, so a layer
    // of 2 s that starts at 7 s, sample 308700, reaches index 0 after its first 44100 samples.
    if (!looping) {
        mix.resize(std::max(mix.size(), start + layer.size()));
    }
    for (std::size_t i = 0; i < layer.size(); ++i) {
        mix[(start + i) % mix.size()] += layer[i];
    }
}

void trimTail(Samples& mix) {
    // Puts the loudest sample at 1, which makes kInaudible a share of the peak and ensures that
    // the loop below stops before the mix is empty.
    normalise(mix, 0);
    while (std::abs(mix.back()) < kInaudible) {
        mix.pop_back();
    }
    // Counts back from the end: the last sample is multiplied by 0, the one 220 before it by about
    // a half.
    for (std::size_t i = 0; i < std::min(kTailFade, mix.size()); ++i) {
        mix[mix.size() - 1 - i] *= static_cast<float>(i) / kTailFade;
    }
}

std::string encode(const Samples& mix, const Workshop& shop) {
    std::vector<std::int16_t> words(mix.size());
    std::transform(mix.begin(), mix.end(), words.begin(),
                   [](float sample) { return static_cast<std::int16_t>(std::lround(sample * 32767)); });
    const std::string raw = shop.write("mix.raw", {reinterpret_cast<const char*>(words.data()), words.size() * 2});
    // The bit rate leaves room for the header that tells a player how to loop without a gap.
    shop.run({"lame", "--quiet", "-r", "-s", "44.1", "-m", "m", "-b", "128", raw, shop.file("mix.mp3")});
    return mustRead(shop.file("mix.mp3"));
}

std::string bakeSound(const SoundRecipe& recipe, const fs::path& soundFont) {
    const Workshop shop;
    const bool looping = recipe.loopLength > 0;
    // Without a loop the length is 0, and mixIn extends the mix as layers arrive.
    Samples mix(samplesIn(recipe.loopLength));
    for (const SoundRecipe::Layer& layer : recipe.layers) {
        const Samples samples = renderLayer(layer, shop, soundFont);
        for (const double start : layer.starts) {
            mixIn(mix, samples, samplesIn(start), looping);
        }
    }
    if (!looping) {
        trimTail(mix);
    }
    // A peak above 0 dB is held at 0, so no sample passes 1 and encode can scale by 32767 without
    // overflowing 16 bits.
    normalise(mix, std::min(recipe.peak, 0.0));
    return encode(mix, shop);
}

} // namespace

Jobs soundsOf(const fs::path& book, const fs::path& soundFont) {
    Jobs jobs;
    for (const SoundRecipe& recipe : readRecipes(book)) {
        // The job captures copies, since the list of recipes is gone by the time it runs.
        jobs.push_back({recipe.name, book, std::hash<std::string>{}(recipe.spelling + soundFont.string()),
                        [recipe, soundFont] { return bakeSound(recipe, soundFont); }});
    }
    return jobs;
}

} // namespace bake
