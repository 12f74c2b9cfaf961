/*
 * Ends levels from an empty room and checks what the level-end screen stores, plays, shows and
 * leads to. endLevel sets the level and calls ViewComplete, and the tests then read the saved
 * file, the sounds, the stars or the stage.
 */
#include "app/build_settings.h"
#include "support/empty_room.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;

void endLevel(Player& player, int level, bool success) {
    EmptyRoom& room = EmptyRoom::enter(player);
    // Set before ViewComplete, because what gets written depends on the level.
    state.WhichLevel = level;
    room.ViewComplete(success);
}

TEST(LevelEnd, WritesTheProgressOfEachOutcome) {
    const struct {
        int level;
        bool success;
        UserDefaults::Values written;
    } cases[]{
        {3, true, {{"FirstFourLevelComplete_4", 1}, {"WhichLevelComplete", 4}}},
        {3, false, {}},
        {4, true, {{"WhichLevelComplete", 5}, {"ChangeCharValue", false}, {"FirstFourLevelComplete_6", 1}}},
        {5, true, {{"FirstFourLevelComplete_6", 1}, {"WhichLevelComplete", 6}}},
        {11, true, {{"AllLevelComplete", true}}},
    };
    for (auto [level, success, expected] : cases) {
        Player player;
        store().set("WhichLevelComplete", 8);
        store().flush();
        // insert keeps the keys already present, so a row's 4 wins over the stored 8. It must run
        // before the level ends, or the new values would slip into the expectation.
        expected.insert(store().values().begin(), store().values().end());
        endLevel(player, level, success);
        // Read back from the file, so progress held only in memory would fail.
        EXPECT_EQ(UserDefaults{director().writableFolder() / "UserDefaults.xml"}.values(), expected) << level;
        EXPECT_EQ(state.LevelRateCount, 1);
    }
}

TEST(LevelEnd, CelebratesWithStarsOrCommiseratesWithout) {
    Player player;
    // The chosen child itself is the counter, so each child sees both outcomes.
    for (state.WhichCharacter = 1; state.WhichCharacter <= kChildCount; ++state.WhichCharacter) {
        for (const bool success : {true, false}) {
            endLevel(player, 3, success);
            // Cleared each round so that the counts belong to this ending alone.
            player.forgetSounds();
            player.wait(3.3);
            player.shot(success ? "success" : "failure");
            EXPECT_EQ(player.heard("cheer.mp3"), 1);
            EXPECT_EQ(player.heard("success_level_pop_up.mp3"), success ? 1 : 0);
            EXPECT_EQ(player.heard("star.mp3"), success ? 3 : 0);
            EXPECT_EQ(Player::allSeen("WellDone_Star_?.png").size(), success ? 3U : 0U);
            EXPECT_EQ(Player::seen("WllDone_LevelFail.png") == nullptr, success);
        }
    }
}

TEST(LevelEnd, SharesOncePerPressAndLeavesByTheFirstButtonPressed) {
    Player player;
    endLevel(player, 1, true);
    player.wait(2);
    player.tap("MS_Share.png");
    player.tap("MS_Share.png");
    EXPECT_THAT(player.host.sharedLinks, ElementsAre(settings::kStorePage));

    player.tap("Setting_Replay.png");
    // Comes while the replay is leaving and must not turn it into a way home.
    player.tap("SettingItem2.png");
    player.wait(0.6);
    EXPECT_EQ(nameOfStage(), "BrushView");
    EXPECT_FALSE(state.IsWellDone || state.IsComeFromLevel);
}

} // namespace
} // namespace game
