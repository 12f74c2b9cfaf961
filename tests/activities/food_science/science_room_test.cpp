/*
 * Plays both science experiments from their hall in one session, replaying each from the level-end
 * screen before going home, so the second door is reached only if the first led back.
 */
#include "app/native_bridge.h"
#include "support/player.h"

#include <gmock/gmock.h>

namespace game {
namespace {

TEST(ScienceRoom, BothExperimentsArePlayedFromTheHallAndLeadBackToIt) {
    Player player;
    player.jumpTo(Screen::Map);
    state.WhichLevel = 11;
    enterLevel();
    player.step();
    for (const char* door : {"Science_LS_Level_1.png", "Science_LS_Level_2.png"}) {
        SCOPED_TRACE(door);
        ASSERT_EQ(nameOfStage(), "LevelScreen_ScienceView");
        player.tap(door);
        const std::string experiment = nameOfStage();
        player.finishLevel();
        EXPECT_TRUE(NativeBridge::GetUserDefaultBool("AllLevelComplete"));
        EXPECT_TRUE(state.IsSubViewDone);

        player.tap("Setting_Replay.png");
        ASSERT_TRUE(player.waitUntil([] { return !Player::levelHasEnded(); }));
        EXPECT_EQ(nameOfStage(), experiment);
        player.finishLevel();
        player.tap(Vec2{376, 235}); // the level-end screen's home button
        // The way home passes through the loading screen, so both it and the experiment must be
        // gone.
        player.playUntil([&experiment] { return nameOfStage() != "LoadingScreen" && nameOfStage() != experiment; });
        // Cleared so that the second experiment has to set the flag itself.
        NativeBridge::SetUserDefaultBool("AllLevelComplete", false);
    }
    EXPECT_EQ(nameOfStage(), "LevelScreen_ScienceView");
}

} // namespace
} // namespace game
