/*
 * Joins pictures of the right-hand column to those of the left by dragging, and reads the result
 * from the Line nodes on the stage. The first test covers single drags: refused ones, a generous
 * hit and a second try on a joined picture. The second plays four groups through in one room and
 * checks the colours of their lines and that the right-hand column gets shuffled.
 */
#include "activities/school/puzzles/connect_object_view.h"
#include "support/puzzles.h"

#include <gmock/gmock.h>

namespace game {
namespace {

// An unused line has both ends at one point, so a refused drag must bring the ends together again.
bool isDrawn(const Line* line) {
    return line->from() != line->to();
}

/// Whether the right-hand column reads in the order of the pairs' numbers, from the top.
bool rightColumnIsInOrder() {
    // Heights grow upwards, so sorting by falling y puts the top picture first. The number is what
    // follows the last underscore, and stoi stops at the dot: a name ending in _12.png gives 12.
    auto rights = Player::findAll("ConnetObj_RightsideObj_*");
    std::ranges::sort(rights, std::greater{}, &Sprite::y);
    return std::ranges::is_sorted(rights, {}, [](const Sprite* right) {
        return std::stoi(right->picture().substr(right->picture().rfind('_') + 1));
    });
}

TEST(ConnectThePairs, OnlyThePartnerKeepsALineAndOnlyTheLeftOfTheBoardSoundsWrong) {
    Player player{Screen::PuzzleRoom};
    openPuzzle<ConnectObjectView>(player);
    player.wait(2);
    player.shot("hint");
    Sprite* right = Player::findAll("ConnetObj_RightsideObj_*").front();
    const auto lefts = Player::findAll("ConnetObj_LeftObj_*");

    // The three drops are a wrong partner and two empty places on either side of x = 400. At 399
    // the wrong sound is due once, at 401 not at all, and no line may stay in any of the cases.
    for (const auto& [end, wrong] : {std::pair{lefts[2]->position(), 1}, {{399, 20}, 1}, {{401, 500}, 0}}) {
        player.forgetSounds();
        player.drag(right, end);
        EXPECT_EQ(player.heard("Sun_Wrong.mp3"), wrong) << end.x;
        EXPECT_TRUE(std::ranges::none_of(Player::all<Line>(), isDrawn));
    }
    EXPECT_FALSE(Player::seen("Common_hand.png"));

    // The drop misses the partner's centre by 40 and 20 and still counts; the line must then end
    // exactly on the centre.
    player.drag(right, lefts[0]->position() + Vec2{40, 20});
    player.drag(right, {600, 400}); // a joined picture starts no new line
    const Line* line = Player::all<Line>().front();
    EXPECT_EQ(line->from(), right->position());
    EXPECT_EQ(line->to(), lefts[0]->position());
    EXPECT_LT(line->z(), right->z());
}

TEST(ConnectThePairs, OneGroupDrawsInBlackAndTheOthersInFourColours) {
    Player player{Screen::PuzzleRoom};
    const std::vector<Color> crayons{{0, 0, 255}, {0, 255, 0}, {255, 255, 0}, {255, 0, 0}};
    int inOrder = 0;
    for (const int group : {3, 4, 5, 6}) {
        state.WhichConnectObjectOpen = group;
        openPuzzle<ConnectObjectView>(player);
        inOrder += rightColumnIsInOrder() ? 1 : 0;
        player.wait(1.5);
        player.playUntil([] { return std::ranges::all_of(Player::all<Line>(), isDrawn); });
        player.shot("joined");
        // The ink goes by the number a right-hand picture was dealt, not by what it shows or where it stands.
        const auto lines = Player::all<Line>();
        const auto rights = Player::findAll("ConnetObj_RightsideObj_*");
        for (std::size_t row = 0; row < rights.size(); ++row) {
            const auto line = std::ranges::find(lines, rights[row]->position(), &Line::from);
            ASSERT_NE(line, lines.end());
            EXPECT_EQ((*line)->tint(), group == 5 ? Color::grey(0) : crayons.at(row)) << group << " " << row;
        }
        solvePuzzle(player);
    }
    // One group may come out in order by chance, so the test fails only if all four do.
    EXPECT_LT(inOrder, 4) << "the right-hand column was dealt as the left-hand one";
}

} // namespace
} // namespace game
