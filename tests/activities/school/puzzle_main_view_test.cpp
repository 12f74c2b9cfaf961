/*
 * Plays the puzzle room through a Player and checks both ways out of it: into the puzzle behind a
 * tapped bubble, and on to the end of the level. The first test repeats visits until each of the
 * six bubble pictures has been seen to open its own puzzle. The second pops the puzzle scene by
 * hand instead of solving it, which lets it time the praise and the level's end from the return.
 */
#include "activities/school/puzzle_main_view.h"
#include "support/puzzles.h"

#include <gmock/gmock.h>

namespace game {
namespace {

constexpr const char* kBubbles = "Jigsaw_Char_Thnking_*";

TEST(PuzzleRoom, EachKindOfBubbleOpensItsOwnPuzzleAndFourOfThemEndTheLevel) {
    const std::map<std::string, std::string> shownBy{
        {"Jigsaw_Char_Thnking_1.png", "Puzzle_BG_*"},
        {"Jigsaw_Char_Thnking_2.png", "MatchObj_ShadeImg_*"},
        {"Jigsaw_Char_Thnking_3.png", "ConnetObj_LeftObj_8.png"},
        {"Jigsaw_Char_Thnking_4.png", "ConnetObj_LeftObj_0.png"},
        {"Jigsaw_Char_Thnking_5.png", "ConnetObj_LeftObj_4.png"},
        {"Jigsaw_Char_Thnking_6.png", "ConnetObj_LeftObj_12.png"},
    };
    std::set<std::string> solved;
    Player player;
    // A visit covers four of the six pictures, so at least two visits are needed. The cap of 20
    // ends the search if a picture never turns up, and the size check after the loop then fails.
    for (int visit = 0; solved.size() < shownBy.size() && visit < 20; ++visit) {
        player.jumpTo(Screen::PuzzleRoom);
        player.wait(1.5);
        std::set<std::string> thisVisit;
        for (Sprite* bubble : Player::allSeen(kBubbles)) {
            EXPECT_FALSE(Player::levelHasEnded());
            player.tap(bubble);
            EXPECT_FALSE(Player::findAll(shownBy.at(bubble->picture())).empty()) << bubble->picture();
            ASSERT_EQ(director().sceneDepth(), 2);
            solvePuzzle(player);
            thisVisit.insert(bubble->picture());
        }
        player.finishLevel();
        EXPECT_EQ(thisVisit.size(), 4);
        EXPECT_EQ(store().getInt("FirstFourLevelComplete_8"), 1);
        // This has to follow the size check, because merge moves the names that are new out of
        // thisVisit.
        solved.merge(thisVisit);
    }
    EXPECT_EQ(solved.size(), shownBy.size());
}

TEST(PuzzleRoom, PraiseAndTheEndWaitForTheReturnFromThePuzzle) {
    Player player{Screen::PuzzleRoom};
    player.wait(1.5);
    state.IsVideoPopUpOpn = true;
    player.tap(Player::allSeen(kBubbles).front());
    EXPECT_EQ(director().sceneDepth(), 1) << "a bubble opened under a video offer";
    state.IsVideoPopUpOpn = false;
    for (Sprite* bubble : Player::allSeen(kBubbles)) {
        const Vec2 middle = Player::centreOf(bubble);
        player.forgetSounds();
        player.tap(middle);
        player.wait(3);
        director().popScene();
        player.step();
        player.tap(middle); // it has been chosen already
        EXPECT_TRUE(Player::isIn<Puzzle_MainView>());
        EXPECT_EQ(player.heardPraise(), 0);
        player.wait(0.5);
        EXPECT_EQ(player.heardPraise(), 1);
    }
    // The two waits run on from each other, so the end must fall between 1.9 and 2.25 seconds
    // after the last check for praise.
    EXPECT_FALSE(player.waitUntil(Player::levelHasEnded, 1.9));
    EXPECT_TRUE(player.waitUntil(Player::levelHasEnded, 0.35));
}

} // namespace
} // namespace game
