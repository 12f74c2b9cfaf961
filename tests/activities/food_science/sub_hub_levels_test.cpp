/*
 * Runs one round trip for each hub: enter it from the map, play an activity, replay it, go home
 * and take the other door. What differs between the hubs, including how progress is stored, is
 * held in a Court, so the test body is the same for both. Progress is wiped after each activity,
 * because otherwise the second one would pass on what the first had stored.
 */
#include "app/native_bridge.h"
#include "support/player.h"

#include <gmock/gmock.h>

namespace game {
namespace {

struct Court {
    const char* name;
    // Goes into state.WhichLevel before enterLevel(), which opens the hub for it.
    int level;
    const char* hub;
    std::array<const char*, 2> doors;
    /// What the level-end screen writes when either of its activities ends.
    std::function<bool()> progressWritten;
    // Undoes what progressWritten looks for, so that it reads false again before the next door.
    std::function<void()> forgetProgress;
};

class SubHubLevels : public testing::TestWithParam<Court> {};

TEST_P(SubHubLevels, BothActivitiesArePlayedFromTheHallAndLeadBackToIt) {
    const Court& court = GetParam();
    Player player;
    player.jumpTo(Screen::Map);
    state.WhichLevel = court.level;
    enterLevel();
    player.step();
    for (const char* door : court.doors) {
        SCOPED_TRACE(door);
        // In the second round this also proves that the home button led back from the first
        // activity. It is fatal because the door can be tapped only in the hub.
        ASSERT_EQ(nameOfStage(), court.hub);
        player.tap(door);
        const std::string activity = nameOfStage();
        player.finishLevel();
        EXPECT_TRUE(court.progressWritten());
        EXPECT_TRUE(state.IsSubViewDone);

        player.tap("Setting_Replay.png");
        ASSERT_TRUE(player.waitUntil([] { return !Player::levelHasEnded(); }));
        // A replay must restart the same activity and not fall back to the hub.
        EXPECT_EQ(nameOfStage(), activity);
        player.finishLevel();
        player.tap(Vec2{376, 235}); // the level-end screen's home button
        // Waiting for the activity to go is not enough, as the loading screen comes between it and
        // the hub.
        player.playUntil([&activity] { return nameOfStage() != "LoadingScreen" && nameOfStage() != activity; });
        court.forgetProgress();
    }
    EXPECT_EQ(nameOfStage(), court.hub);
}

INSTANTIATE_TEST_SUITE_P(Courts, SubHubLevels,
                         testing::Values(Court{"Food",
                                               10,
                                               "LevelScreen_FoodView",
                                               {"Food_LS_Level_1.png", "Food_LS_Level_2.png"},
                                               [] {
                                                   // Entered as level 10, the food hub stores its
                                                   // progress under 11, and both values must be there.
                                                   return NativeBridge::GetUserDefaultInt("WhichLevelComplete") == 11 &&
                                                          NativeBridge::GetUserDefaultInt(
                                                              "FirstFourLevelComplete_11") == 1;
                                               },
                                               [] {
                                                   // Back to 10 and 0, so neither half of the check
                                                   // above can hold until the next activity ends.
                                                   NativeBridge::SetUserDefaultInt("WhichLevelComplete", 10);
                                                   NativeBridge::SetUserDefaultInt("FirstFourLevelComplete_11", 0);
                                               }},
                                         Court{"Science",
                                               11,
                                               "LevelScreen_ScienceView",
                                               {"Science_LS_Level_1.png", "Science_LS_Level_2.png"},
                                               [] { return NativeBridge::GetUserDefaultBool("AllLevelComplete"); },
                                               [] { NativeBridge::SetUserDefaultBool("AllLevelComplete", false); }}),
                         [](const auto& each) { return each.param.name; });

} // namespace
} // namespace game
