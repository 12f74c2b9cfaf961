/*
 * Solves the puzzle room and its three puzzles, one move per call. A bubble opens a puzzle; then
 * pieces go to their slots, thumbnails to their shadows, or lines from right to left. Each move
 * looks at the sprites afresh, so those not ready yet are left for a later call.
 */
#include "activities/school/puzzle_main_view.h"
#include "activities/school/puzzles/connect_object_view.h"
#include "activities/school/puzzles/jigsaw_puzzle_view.h"
#include "activities/school/puzzles/match_object_view.h"
#include "support/player.h"

namespace game {
namespace {

constexpr Vec2 kLift{0, 55};

/// The sprite of another family whose picture has the same number, if it can be seen.
Sprite* partnerOf(const Sprite* sprite, const std::string& family) {
    // The tail from the last underscore is kept: for MatchObj_ThumbImg_4.png it is "_4.png", which
    // makes MatchObj_ShadeImg_4.png.
    return Player::seen(family + sprite->picture().substr(sprite->picture().rfind('_')));
}

void chooseABubble(Player& player) {
    if (Sprite* bubble = Player::offered("Jigsaw_Char_Thnking_*"); bubble && bubble->scale().x >= 1) {
        player.tap(bubble);
        player.shot("opened");
    }
}

void placeAPiece(Player& player) {
    for (JigsawPiece* piece : Player::all<JigsawPiece>()) {
        if (piece->canBePicked(piece->position())) {
            return player.drag(piece, piece->slot() - kLift);
        }
    }
}

void matchAShadow(Player& player) {
    for (Sprite* thumbnail : Player::allSeen("MatchObj_ThumbImg_*")) {
        // A thumbnail that is moving or whose shadow is not seen is passed over for the next one.
        if (Sprite* shadow = partnerOf(thumbnail, "MatchObj_ShadeImg"); shadow && !thumbnail->busy()) {
            return player.drag(thumbnail, shadow->position() - kLift);
        }
    }
}

void drawALine(Player& player) {
    if (Sprite* right = Player::offered("ConnetObj_RightsideObj_*"); right && !right->busy()) {
        player.drag(right, partnerOf(right, "ConnetObj_LeftObj")->position());
    }
}

const Guide kRoom{typeid(Puzzle_MainView), chooseABubble};
const Guide kJigsaw{typeid(JigsawPuzzleView), placeAPiece};
const Guide kShadows{typeid(MatchObjectView), matchAShadow};
const Guide kPairs{typeid(ConnectObjectView), drawALine};

} // namespace
} // namespace game
