#include "engine/files.h"
#include "support/bare_engine.h"

#include <SDL_mixer.h>
#include <fnmatch.h>
#include <numeric>
#include <regex>

namespace game {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> bakedNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator{BUILD_DIR "/assets"}) {
        if (entry.path().filename() != "assets.list") { // what the game checks at start
            names.push_back(entry.path().filename());
        }
    }
    return names;
}

/// Every asset that the code or a data file names, with a wildcard for each number.
std::set<std::string> mentionedNames() {
    const std::regex name{R"([">]([^"<>/]+\.(png|mp3|plist|ttf|TTF|xml))["<])"};
    std::set<std::string> names;
    for (const char* folder : {SOURCE_DIR "/src", SOURCE_DIR "/assets/particles", SOURCE_DIR "/assets/data"}) {
        for (const auto& entry : fs::recursive_directory_iterator{folder}) {
            std::istringstream lines{readFile(entry.path()).value_or("")};
            for (std::string line; std::getline(lines, line);) {
                line = line.substr(0, line.find("//"));
                for (std::sregex_iterator found{line.begin(), line.end(), name}, end; found != end; ++found) {
                    names.insert(std::regex_replace(found->str(1), std::regex{"%d"}, "[0-9]*"));
                }
            }
        }
    }
    for (const char* written : {"UserDefaults.xml", "avatar.png", "DrawingObject.png"}) {
        names.erase(written);
    }
    return names;
}

TEST(BakedAssets, AreExactlyThoseThatTheGameNames) {
    const auto baked = bakedNames();
    std::set<std::string> unused{baked.begin(), baked.end()};
    for (const std::string& pattern : mentionedNames()) {
        const auto fits = [&pattern](const std::string& name) {
            return ::fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
        };
        EXPECT_TRUE(std::ranges::any_of(baked, fits)) << pattern << " is not baked";
        std::erase_if(unused, fits);
    }
    EXPECT_THAT(unused, testing::IsEmpty());
}

TEST(BakedAssets, AreListedForTheGameToCheckAtStart) {
    std::istringstream listed{readFile(BUILD_DIR "/assets/assets.list").value_or("")};
    std::set<std::string> names;
    for (std::string name; std::getline(listed, name);) {
        names.insert(name);
    }
    const auto baked = bakedNames();
    EXPECT_EQ(names, std::set<std::string>(baked.begin(), baked.end()));
}

/// The left channel, as the game's mixer decodes it.
std::vector<double> decode(const std::string& name) {
    const Handle<Mix_Chunk, Mix_FreeChunk> chunk{Mix_LoadWAV((BUILD_DIR "/assets/" + name).c_str())};
    std::vector<double> samples(chunk ? chunk->alen / 4 : 0);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = reinterpret_cast<const std::int16_t*>(chunk->abuf)[2 * i] / 32768.0;
    }
    return samples;
}

double peakOf(std::span<const double> samples) {
    return std::accumulate(samples.begin(), samples.end(), 0.0,
                           [](double peak, double s) { return std::max(peak, std::abs(s)); });
}

double powerOf(std::span<const double> samples) {
    return std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) /
           static_cast<double>(samples.size());
}

/// In decibels: the loudest tenth of a second, which is what a listener compares.
double loudnessOf(std::span<const double> samples) {
    constexpr std::size_t kWindow = 4410;
    double power = 0;
    double loudest = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        power += samples[i] * samples[i] - (i >= kWindow ? samples[i - kWindow] * samples[i - kWindow] : 0);
        loudest = std::max(loudest, power / kWindow);
    }
    return 10 * std::log10(loudest);
}

using BakedSounds = BareEngine;

TEST_F(BakedSounds, AreAudibleUnclippedEvenlyLoudAndFreeOfClicks) {
    // All that the game loops, effects and music.
    const std::set<std::string> loops{"music_background.mp3", "Teeth_WaterPour.mp3", "drink.mp3",
                                      "steam machine.mp3",    "espark.mp3",          "Idle_Entry_Walk.mp3",
                                      "pour_water.mp3",       "liquid Drop.mp3",     "fry.mp3",
                                      "Time clock.mp3",       "washing powder.mp3"};
    const std::set<std::string> praise{"amzing.mp3", "GOOD_JOB.mp3", "owsome.mp3", "perfect.mp3", "Well_Done.mp3"};
    const auto mixer = Mixer::open();
    for (const std::string& name : bakedNames()) {
        if (!name.ends_with(".mp3")) {
            continue;
        }
        SCOPED_TRACE(name);
        const auto samples = decode(name);
        ASSERT_GT(samples.size(), 2000U);
        EXPECT_GT(peakOf(samples), 0.08);
        EXPECT_LT(peakOf(samples), name == "music_background.mp3" ? 0.99 : 0.4);
        if (praise.contains(name)) {
            // A little above the effects, and alike, so that no word of praise stands out.
            EXPECT_NEAR(loudnessOf(samples), -17.5, 1.5);
        } else if (name != "music_background.mp3") {
            EXPECT_NEAR(loudnessOf(samples), -24, 4.5);
        }
        if (loops.contains(name)) {
            // The step across the seam is no larger than those near it, and the encoder has added no gap.
            std::vector<double> steps(2000);
            std::adjacent_difference(samples.end() - 2000, samples.end(), steps.begin());
            EXPECT_LE(std::abs(samples.front() - samples.back()), std::max(0.01, peakOf(std::span{steps}.subspan(1))));
            EXPECT_EQ(samples.size() % 441, 0U);
            // Nor does it fall quiet there, as a sound that fades in and out would, beating at every turn.
            constexpr std::size_t kNear = 2205;
            const std::span whole{samples};
            EXPECT_GT(powerOf(whole.first(kNear)) + powerOf(whole.last(kNear)), 2 * powerOf(whole) / 16);
        } else {
            EXPECT_LT(std::max(std::abs(samples.front()), std::abs(samples.back())), 0.02);
        }
    }
}

} // namespace
} // namespace game
