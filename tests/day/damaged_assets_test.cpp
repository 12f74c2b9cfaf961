/*
 * Runs the game on a scratch folder in which some baked assets are damaged, and checks which names
 * are reported as missed and that levels can still be finished. Both tests call mirror before they
 * construct the Player, so the damage is in place when the engine starts on that folder.
 */
#include "engine/files.h"
#include "support/player.h"

#include <gmock/gmock.h>

namespace game {
namespace {

namespace fs = std::filesystem;

/// A copy of the baked assets in which some are damaged.
class DamagedAssets : public testing::Test {
protected:
    /// `damage` gives the new contents of a file, or nothing to leave it whole.
    void mirror(const std::function<std::optional<std::string>(const fs::path&)>& damage) {
        for (const auto& entry : fs::directory_iterator{BUILD_DIR "/assets"}) {
            const fs::path copy = folder_ / entry.path().filename();
            if (const auto damaged = damage(entry.path())) {
                EXPECT_TRUE(replaceFile(copy, *damaged));
            } else {
                // Whole files are linked and damaged contents go to a new file here, so the
                // build's own assets stay as they were.
                fs::create_symlink(entry.path(), copy);
            }
        }
    }

    static bool isMeaningless(const std::string& name) { return kMeaningless.contains(fs::path{name}.extension()); }

    // Matched with the dot and by case: a name ending in .TTF is not in the set and is linked
    // whole.
    static inline const std::set<fs::path> kMeaningless{".plist", ".mp3", ".ttf"};
    ScratchFolder folder_;
};

TEST_F(DamagedAssets, LeaveTheDaySilentAndWithoutSparkleButPlayable) {
    mirror([](const fs::path& file) {
        return isMeaningless(file.filename()) ? std::optional<std::string>{"\xff\xfb\x90\x44<plist><dict><key>"}
                                              : std::nullopt;
    });
    Player player{{.withMixer = true, .assetsMayBeMissed = true, .assetFolder = folder_.path()}};
    player.playUntil([] { return nameOfStage() == "Character_Selection"; }, 120);
    player.shot("character selection");
    player.playUntil([] { return nameOfStage() == "LevelScreen"; }, 120);
    player.finishLevel();
    player.jumpTo(Screen::Lava);
    player.finishLevel();
    EXPECT_THAT(assets().missed(), testing::Contains("vtks noise.ttf"));
    EXPECT_THAT(assets().missed(), testing::Contains("Teeth_WaterPour.mp3"));
    // Holds for an empty list too, so it is the two checks before it that show something was
    // missed.
    EXPECT_TRUE(std::ranges::all_of(assets().missed(), isMeaningless)) << "only what was damaged is missed";
}

TEST_F(DamagedAssets, PicturesCutShortShowNothingButStillTakeTheirPlaceInPlay) {
    mirror([](const fs::path& file) -> std::optional<std::string> {
        if (!file.filename().string().starts_with("SRC_DustItem_")) {
            return std::nullopt;
        }
        // A PNG begins with its size, so the first half still tells it while the pixel data runs
        // short.
        const std::string whole = readFile(file).value();
        return whole.substr(0, whole.size() / 2);
    });
    Player player{{.assetsMayBeMissed = true, .assetFolder = folder_.path()}};
    player.jumpTo(Screen::Classroom);
    player.frame(); // a picture is decoded when it is first drawn
    EXPECT_THAT(assets().missed(), testing::Contains("SRC_DustItem_7.png"));
    player.shot("no litter to be seen");
    player.finishLevel();
}

} // namespace
} // namespace game
