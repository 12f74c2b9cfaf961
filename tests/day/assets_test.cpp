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
        names.push_back(entry.path().filename());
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

using BakedSounds = BareEngine;

TEST_F(BakedSounds, AreAudibleUnclippedAndFreeOfClicks) {
    const std::set<std::string> loops{"music_background.mp3", "Teeth_WaterPour.mp3", "drink.mp3",
                                      "steam machine.mp3",    "espark.mp3",          "Idle_Entry_Walk.mp3",
                                      "pour_water.mp3"};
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
        if (loops.contains(name)) {
            // The step across the seam is no larger than those near it, and the encoder has added no gap.
            std::vector<double> steps(2000);
            std::adjacent_difference(samples.end() - 2000, samples.end(), steps.begin());
            EXPECT_LE(std::abs(samples.front() - samples.back()), std::max(0.01, peakOf(std::span{steps}.subspan(1))));
            EXPECT_EQ(samples.size() % 441, 0U);
        } else {
            EXPECT_LT(std::max(std::abs(samples.front()), std::abs(samples.back())), 0.02);
        }
    }
}

} // namespace
} // namespace game
