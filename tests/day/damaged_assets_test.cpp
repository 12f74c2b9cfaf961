#include "engine/files.h"
#include "support/player.h"

#include <gmock/gmock.h>

namespace game {
namespace {

namespace fs = std::filesystem;

/// The baked assets, with every particle file, sound and font replaced by bytes that mean nothing.
class DamagedAssets : public testing::Test {
protected:
    DamagedAssets() {
        for (const auto& entry : fs::directory_iterator{BUILD_DIR "/assets"}) {
            const fs::path name = entry.path().filename();
            if (kDamaged.contains(name.extension())) {
                EXPECT_TRUE(replaceFile(folder_ / name, "\xff\xfb\x90\x44<plist><dict><key>"));
            } else {
                fs::create_symlink(entry.path(), folder_ / name);
            }
        }
    }

    static bool isDamaged(const std::string& name) { return kDamaged.contains(fs::path{name}.extension()); }

    static inline const std::set<fs::path> kDamaged{".plist", ".mp3", ".ttf"};
    ScratchFolder folder_;
};

TEST_F(DamagedAssets, LeaveTheDaySilentAndWithoutSparkleButPlayable) {
    Player player{{.withMixer = true, .assetsMayBeMissed = true, .assetFolder = folder_.path()}};
    player.playUntil([] { return nameOfStage() == "Character_Selection"; }, 120);
    player.shot("no name under the child");
    player.playUntil([] { return nameOfStage() == "LevelScreen"; }, 120);
    player.finishLevel();
    player.jumpTo(Screen::Lava);
    player.finishLevel();
    EXPECT_THAT(assets().missed(), testing::Contains("vtks noise.ttf"));
    EXPECT_THAT(assets().missed(), testing::Contains("Teeth_WaterPour.mp3"));
    EXPECT_TRUE(std::ranges::all_of(assets().missed(), isDamaged)) << "only what was damaged is missed";
}

} // namespace
} // namespace game
