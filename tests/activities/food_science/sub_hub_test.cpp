/*
 * Checks the two hubs themselves: which activity a door starts, what it leaves in the shared
 * `state`, and which touches are ignored. Each test enters a hub by way of the map, so `state` is
 * filled as in play, and then reads the name of the stage to see where a touch led.
 */
#include "support/player.h"

#include <gmock/gmock.h>

namespace game {
namespace {

/// Opens a level as the map does.
void enterFromTheMap(Player& player, int level) {
    player.jumpTo(Screen::Map);
    state.WhichLevel = level;
    enterLevel();
    player.step();
}

struct Door {
    int level;
    const char* hub;
    const char* icon;
    int entry;
    const char* activity;
    // The flag in GameState that the door must raise, held as a pointer to member so that one test
    // can read a different flag for each hub.
    bool GameState::*startedHere;
};

constexpr std::array<Door, 4> kDoors{{
    {10, "LevelScreen_FoodView", "Food_LS_Level_1.png", 1, "BurgerView", &GameState::IsSubLevelFoodView},
    {10, "LevelScreen_FoodView", "Food_LS_Level_2.png", 2, "PopCornView", &GameState::IsSubLevelFoodView},
    {11, "LevelScreen_ScienceView", "Science_LS_Level_1.png", 1, "Science_Electric_Experiment",
     &GameState::IsSublevelScienceView},
    {11, "LevelScreen_ScienceView", "Science_LS_Level_2.png", 2, "Science_Lava_Experiment",
     &GameState::IsSublevelScienceView},
}};

TEST(SubHub, EachDoorStartsItsActivityAtOnceAndRemembersIt) {
    for (const Door& door : kDoors) {
        SCOPED_TRACE(door.activity);
        // A new player for each door, so that a door is tried from a fresh start and not after
        // another activity.
        Player player;
        enterFromTheMap(player, door.level);
        ASSERT_EQ(nameOfStage(), door.hub);
        // Entering the hub chooses no door. The tap below sets this to the door's entry, 1 or 2.
        EXPECT_EQ(state.WhichSubLevelOpn, 0);
        EXPECT_FALSE(Player::seen("SettingItem1.png")); // the hub's own home button is the only one
        EXPECT_THAT(Player::allSeen("Video_Btn_?.png"), testing::IsEmpty());
        player.shot("hub");

        player.forgetSounds();
        player.tap(door.icon);
        EXPECT_EQ(nameOfStage(), door.activity);
        EXPECT_EQ(state.WhichSubLevelOpn, door.entry);
        EXPECT_TRUE(state.*door.startedHere);
        EXPECT_THAT(player.sounds(), testing::Contains("common tap.mp3"));
    }
}

TEST(SubHub, IgnoresItsDoorsWhileAVideoIsOfferedButNotItsHomeButton) {
    Player player;
    enterFromTheMap(player, 11);
    // Set by hand to stand for an open offer, with no need to bring one up.
    state.IsVideoPopUpOpn = true;
    player.tap("Science_LS_Level_1.png");
    player.tap("Science_LS_Level_2.png");
    EXPECT_EQ(nameOfStage(), "LevelScreen_ScienceView");

    // Raised first, so that the last check shows that leaving the hub clears it.
    state.IsSubViewDone = true;
    player.tap(Player::seen("SettingItem2.png"));
    EXPECT_EQ(nameOfStage(), "LoadingScreen");
    EXPECT_TRUE(state.IsComeFromLevel);
    // The joined condition is false only if all three flags are down.
    EXPECT_FALSE(state.IsSubViewDone || state.IsSubLevelFoodView || state.IsSublevelScienceView);
}

TEST(SubHub, DoesNothingForTouchesOffItsButtonsOrForDrags) {
    Player player;
    enterFromTheMap(player, 10);
    player.forgetSounds();
    player.tap(Vec2{523, 300});
    player.tap(Vec2{1100, 100});
    player.drag(Vec2{523, 700}, Vec2{304, 475});
    // Leaves time for a late reaction, which would show as another stage or as a sound.
    player.wait(2);
    EXPECT_EQ(nameOfStage(), "LevelScreen_FoodView");
    EXPECT_THAT(player.sounds(), testing::IsEmpty());
}

} // namespace
} // namespace game
