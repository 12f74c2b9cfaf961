/*
 * Follows the jigsaw from the assembled picture through the fly-out to the last piece. Two tests
 * work on pixels: one adds up the pieces over the source picture, the other samples the rendered
 * window where two pieces meet. The other two play with touches, and their waits matter, since
 * pieces can be picked up only after the opening animation.
 */
#include "activities/school/puzzles/jigsaw_puzzle_view.h"
#include "support/puzzles.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A new list is built on each call, because placing a piece changes which ones are available.
std::vector<JigsawPiece*> offeredPieces() {
    auto pieces = Player::all<JigsawPiece>();
    std::erase_if(pieces, std::not_fn(isAvailable));
    return pieces;
}

/// Lays a piece over the picture: adds its alpha to `cover`, and returns how many of its pixels do not belong there.
int layOver(const Image& picture, const JigsawPiece& piece, std::vector<int>& cover) {
    const Rect board = Player::find("Puzzle_BG_*")->box();
    const Image cut = piece.snapshot();
    const auto left = static_cast<int>(piece.box().left() - board.left());
    // The boxes measure y upwards but image rows count from the top, so the tops are subtracted
    // the other way round: a board top of 700 and a piece top of 650 give row 50. A piece that
    // reaches beyond the board gives a negative row or column, which the range check below has to
    // catch.
    const auto top = static_cast<int>(board.top() - piece.box().top());
    int strays = 0;
    for (int row = top; row < top + cut.height; ++row) {
        for (int x = left; x < left + cut.width; ++x) {
            const Color pixel = cut.at(x - left, row - top);
            if (x < 0 || x >= picture.width || row < 0 || row >= picture.height) {
                strays += pixel.a != 0;
            } else {
                cover.at(row * picture.width + x) += pixel.a;
                // Only fully opaque pixels are compared, since a smoothed edge need not keep the
                // picture's exact colour.
                strays += pixel.a == 255 && pixel != picture.at(x, row);
            }
        }
    }
    return strays;
}

TEST(Jigsaw, ThePiecesMakeUpEveryPictureWithoutGapOrOverlapAndNoPictureComesTwiceRunning) {
    Player player{Screen::PuzzleRoom};
    std::set<std::string> checked;
    // Each round opens a new puzzle and the loop header closes it again. Pictures seen before
    // still count for the comparison with the previous one, but their pixels are not added up
    // twice.
    for (std::string previous; checked.size() < 6; director().popScene()) {
        openPuzzle<JigsawPuzzleView>(player);
        const std::string name = Player::find("Puzzle_BG_*")->picture();
        // exchange stores the new name and hands back the old one; in the first round that is the
        // empty string, which matches no picture.
        ASSERT_NE(std::exchange(previous, name), name);
        if (checked.insert(name).second) {
            player.shot("assembled");
            const Image picture = assets().image(name).value();
            std::vector<int> cover(picture.pixels.size());
            for (const JigsawPiece* piece : Player::all<JigsawPiece>()) {
                EXPECT_EQ(layOver(picture, *piece, cover), 0) << name;
            }
            // Each pixel's sum should come to about 255. A gap would pull the least down towards
            // 0, and two opaque pieces on one spot would push the most to 510.
            const auto [least, most] = std::ranges::minmax(cover);
            EXPECT_GE(least, 245) << name; // two smoothed edges add up to nearly, not exactly, one
            EXPECT_LE(most, 265) << name;
        }
    }
}

bool isInk(Color pixel) {
    constexpr Color kInk{0x4a, 0x2c, 0x3a};
    // The three channel differences are added up, so a pixel 10 off in each (30) still counts as
    // ink, while one that is 20, 10 and 10 off (40) does not.
    return std::abs(pixel.r - kInk.r) + std::abs(pixel.g - kInk.g) + std::abs(pixel.b - kInk.b) < 40;
}

TEST(Jigsaw, EveryPieceHasAPlumEdgeThatFadesWithIt) {
    Player player{Screen::PuzzleRoom};
    openPuzzle<JigsawPuzzleView>(player);
    player.wait(0.5);
    // Where the first two pieces of the top row meet, in the window.
    const auto cut = [&player](int row) { return player.frame().at(332, row); };
    for (const int row : {75, 85, 225}) {
        EXPECT_TRUE(isInk(cut(row))) << row;
    }
    player.wait(4.6); // all of them fade away before the first three come back
    for (const int row : {75, 85, 225}) {
        EXPECT_FALSE(isInk(cut(row))) << row;
    }
}

TEST(Jigsaw, APieceWaitsForTheFlyOutAndFitsOnlyItsOwnSlot) {
    Player player{Screen::PuzzleRoom};
    openPuzzle<JigsawPuzzleView>(player);
    player.wait(6.1);
    player.forgetSounds();
    // At 6.1 seconds a touch must still do nothing; 0.3 seconds later the same game has pieces to
    // offer.
    player.tap({890, 600});
    EXPECT_THAT(player.sounds(), IsEmpty());
    player.wait(0.3);

    JigsawPiece* piece = offeredPieces().at(0);
    const Vec2 spot = piece->position();
    player.press(spot);
    // The finger goes to the half of the board away from the piece's own slot, so the drop is
    // wrong whichever piece was dealt. It also goes down to y = 20, while the piece must stop at
    // 255.
    player.slideTo({piece->slot().x < 377 ? 614 : 126, 20});
    EXPECT_NEAR(piece->y(), 255, 1e-6);
    player.lift();
    player.wait(0.25);
    EXPECT_THAT(player.sounds(), ElementsAre("common put.mp3", "Tool Entry & Exit 1.mp3", "Sun_Wrong.mp3"));
    EXPECT_LT(distance(piece->position(), spot), 1e-6);
    EXPECT_EQ(piece->scale(), Vec2(0.7, 0.7));

    player.drag(piece, piece->slot() + Vec2{90, -55});
    EXPECT_EQ(piece->position(), piece->slot());
    // Once the piece has left its place in the tray, another available piece must cover that spot.
    EXPECT_THAT(offeredPieces(), testing::Contains(testing::Truly([spot](Node* next) { return next->holds(spot); })));
}

TEST(Jigsaw, OffersThreePiecesUntilTheyRunOutAndEndsOnTheWholePicture) {
    Player player{Screen::PuzzleRoom};
    openPuzzle<JigsawPuzzleView>(player);
    player.wait(6.4);
    for (int left = 12; left > 0; --left) {
        // With 12 to 3 pieces left three are on offer; after that the number falls to 2 and 1, as
        // nothing is left to refill from.
        ASSERT_EQ(offeredPieces().size(), std::min(left, 3));
        player.playStep();
        player.wait(0.2);
    }
    player.wait(0.9);
    player.shot("whole");
    EXPECT_GT(Player::find("Puzzle_BG_*")->opacity(), 200);
    // Twelve pieces and thirteen praises: the finished picture earns one more.
    EXPECT_EQ(player.heardPraise(), 13);
    player.wait(0.3);
    EXPECT_EQ(director().sceneDepth(), 1);
}

} // namespace
} // namespace game
