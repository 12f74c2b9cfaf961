/*
 * Tests leafing through the children and what a choice does to the saved story. The helpers tap
 * the arrows at fixed points and wait for the page to turn; pressing play then makes the choice.
 * The second test plants progress in the store first, so that it can tell what a choice keeps from
 * what it resets.
 */
#include "support/player.h"

namespace game {
namespace {

constexpr Vec2 kNext{789, 378};
constexpr Vec2 kPrevious{213, 377};

std::string nameOnShow() {
    return Player::all<Label>().front()->text();
}

void leaf(Player& player, Vec2 arrow) {
    player.tap(arrow);
    player.wait(0.6);
}

void pick(Player& player, int child) {
    player.jumpTo(Screen::CharacterSelection);
    player.wait(3);
    // Counts from child 1, where the screen has to open on each visit, so child 3 takes two turns.
    for (int i = 1; i < child; ++i) {
        leaf(player, kNext);
    }
    player.tap("MS_PlayBtn.png");
}

TEST(CharacterSelection, TheArrowsStopAtBothEndsAndIgnoreAHastySecondTap) {
    Player player{Screen::CharacterSelection};
    player.wait(3);
    leaf(player, kPrevious);
    EXPECT_EQ(nameOnShow(), "James");

    // No wait follows this tap, so the next one comes too early and must not count: two taps lead
    // from James only to Henry.
    player.tap(kNext);
    leaf(player, kNext);
    EXPECT_EQ(nameOnShow(), "Henry");
    for (const char* name : {"Emma", "Aria", "Aria"}) {
        leaf(player, kNext);
        EXPECT_EQ(nameOnShow(), name);
    }
    leaf(player, kPrevious);
    EXPECT_TRUE(Player::seen("CS_Char_3.png"));
    EXPECT_EQ(Player::find("CS_Char_EB_*")->picture(), "CS_Char_EB_3.png");

    player.tap("Setting_Home.png");
    EXPECT_EQ(nameOfStage(), "MainScreen");
    // Child 3 was on show, but leaving without play does not choose it.
    EXPECT_EQ(state.WhichCharacter, 1);
}

TEST(CharacterSelection, OnlyAChangeOfChildSendsTheStoryHome) {
    Player player;
    player.wait(0.1);
    store().set("ISReachParking", true);
    store().set("WhichLevelSelected", 7);
    store().set("WhichLevelComplete_4", true);
    store().set("FirstFourLevelComplete_7", 1);
    auto expected = store().values();

    expected["ISFirstTimeSelectChar"] = true;
    expected["WhichCharacterSelect"] = 3;
    // The first choice and then the same one again must both keep the planted progress, adding
    // only the two values above.
    for (int visit = 0; visit < 2; ++visit) {
        pick(player, 3);
        EXPECT_EQ(nameOfStage(), "LoadingScreen");
        EXPECT_EQ(state.WhichCharacter, 3);
        EXPECT_EQ(store().values(), expected);
    }

    pick(player, 2);
    player.wait(1);
    player.shot("loading");
    player.restart();
    EXPECT_EQ(store().getInt("WhichCharacterSelect"), 2);
    EXPECT_EQ(store().getInt("WhichLevelSelected"), 1);
    EXPECT_TRUE(store().getBool("ChangeCharValue"));
    EXPECT_FALSE(store().getBool("WhichLevelComplete_4"));
    EXPECT_FALSE(store().getBool("ISReachParking"));
    EXPECT_EQ(store().getInt("FirstFourLevelComplete_7"), 1);
}

} // namespace
} // namespace game
