/*
 * Plays two scenes, the classroom and its blackboard, each with its own step function. In the
 * classroom, clean and tidy each do at most one job and return true if they did, so the class is
 * seated only when both find nothing left. At the board the tick is tried first, then the chalks,
 * then the duster. Progress is read from the sprites on each call, not stored here.
 */
#include "activities/school/class_room_board_draw.h"
#include "activities/school/school_room_cleaning.h"
#include "support/player.h"

namespace game {
namespace {

// Carried things ride this far above the finger, so it is subtracted from a target: the bin's
// arrow at {212, 265} needs the finger at {212, 210}.
constexpr Vec2 kLift{0, 55};
constexpr Vec2 kBinArrow{212, 265};
constexpr Vec2 kDoor{945, 459};

/// A tool, the dirt it cleans, and how far below the finger it reaches.
struct Chore {
    const char* tool;
    const char* dirt;
    Vec2 reach;
};

// Tried from the top, so an earlier chore goes first when several are possible.
constexpr std::array<Chore, 5> kChores{{
    {"bedroom_sidetool2*", "SRC_Floor_Dirt.png", {0, -150}},
    {"bedroom_sidetool1*", "SRC_Water_Dirt.png", {0, -150}},
    {"bedroom_sidetool7*", "SRC_Chair_Dirt_*", {0, -50}},
    {"bedroom_sidetool3*", "SRC_Send_Dirt_*", {0, -120}},
    {"bedroom_sidetool4*", "SRC_LiqDirt_*", {-100, -100}},
}};

/// The number at the end of a picture's name, as in "SRC_SetItems_3.png".
std::string numberOf(const Sprite* sprite) {
    const std::string& name = sprite->picture();
    // Keeps the underscore and the extension: "SRC_set_MoveItems_3.png" gives "_3.png", which tidy
    // appends to "SRC_SetItems" to find the matching place. A name without an underscore would
    // make substr throw.
    return name.substr(name.rfind('_'));
}

bool clean(Player& player) {
    for (Sprite* litter : Player::allSeen("SRC_DustItem_*")) {
        // Those inside the bin are the bin's.
        if (isAvailable(litter) && litter->parent() == &Player::stage()) {
            player.drag(litter, kBinArrow - kLift);
            player.wait(0.8);
            return true;
        }
    }
    for (const Chore& chore : kChores) {
        Sprite* tool = Player::offered(chore.tool);
        Sprite* dirt = Player::seen(chore.dirt);
        // Dirt whose tool is not on offer is passed over, so it cannot hold up the other chores.
        if (tool && dirt) {
            // Also stops when the tool is taken away, or the rubbing could wait for dirt that no
            // longer fades. With a reach of {0, -150}, dirt at {400, 200} is rubbed with the
            // finger at {400, 350}.
            player.rub(tool, dirt->position() - chore.reach,
                       [tool, dirt] { return dirt->opacity() == 0 || !isAvailable(tool); });
            player.wait(0.6);
            return true;
        }
    }
    return false;
}

bool tidy(Player& player) {
    for (const auto& [thing, place] :
         {std::pair{"SRC_Pen_Box_MoveItem_*", "SRC_Pen_Box_Items"}, std::pair{"SRC_set_MoveItems_*", "SRC_SetItems"}}) {
        // The game picks the first in number order under the finger, so take them in that order.
        for (Sprite* item : Player::allSeen(thing)) {
            if (isAvailable(item)) {
                player.drag(item, Player::find(place + numberOf(item))->position() - kLift);
                return true;
            }
        }
    }
    return false;
}

void seatTheClass(Player& player) {
    if (Player::seen("SRC_BG_1.png") && Player::allSeen("SRC_set_MoveItems_*").empty()) {
        player.wait(0.2);
        player.tap(kDoor);
        player.wait(7.2);
        player.shot("walked-in");
    } else if (Sprite* child = Player::offered("SRC_Char_*_1.png");
               child && std::ranges::none_of(Player::allSeen("SRC_Char_*_1.png"), &Sprite::busy)) {
        // Reached only while no child in view is busy; otherwise the board is tried instead.
        player.tap(child);
        player.wait(2.6);
    } else if (Sprite* board = Player::offered("SRC_Text_Small.png")) {
        player.tap(board);
    }
}

void inClassroom(Player& player) {
    if (!clean(player) && !tidy(player)) {
        seatTheClass(player);
    }
}

/// Passes the duster over the old writing, mark by mark.
void wipe(Player& player, Sprite* duster) {
    player.shot("to-wipe");
    // One press carries the duster over all the marks; it is let go only after the last.
    player.press(Player::centreOf(duster));
    for (Sprite* mark : Player::findAll("Dummy.png")) {
        // The picture alone does not single out the marks, so hidden ones at full width that are
        // not parked are chosen.
        if (!mark->visible() && mark->scale().x == 1 && !isParked(mark)) {
            player.slideTo(mark->position() - kLift);
        }
    }
    player.shot("wiped");
    player.lift();
}

/// A house under the sun, drawn with each chalk in turn.
void drawAPicture(Player& player) {
    const std::array<std::vector<Vec2>, 2> strokes{{
        {{300, 300}, {300, 460}, {420, 560}, {540, 460}, {540, 300}, {300, 300}},
        {{740, 600}, {800, 560}, {800, 500}, {740, 460}, {680, 500}, {680, 560}, {740, 600}},
    }};
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        // Stroke 0 goes with chalk 1. If that chalk is not on offer, the stroke is drawn all the
        // same, without a change of chalk.
        if (Sprite* chalk = Player::offered(numbered("SRC_ZoomBoard_Chak_%d.png", static_cast<int>(i + 1)))) {
            player.tap(chalk);
            player.wait(0.6);
        }
        player.press(strokes[i].front());
        for (const Vec2 point : strokes[i]) {
            player.slideTo(point);
        }
        player.lift();
    }
    player.shot("drawn");
}

void atTheBoard(Player& player) {
    // Comes before the chalks so that a picture that can be finished is not drawn again.
    if (Sprite* done = Player::offered("CommonDoneButton.png")) {
        player.tap(done);
        player.wait(1.5);
    } else if (Player::offered("SRC_ZoomBoard_Chak_*")) {
        drawAPicture(player);
    } else if (Sprite* duster = Player::offered("SRC_ZoomBoard_Duster_1.png")) {
        wipe(player, duster);
    }
}

const Guide kRoom{typeid(SchoolRoomCleaning), inClassroom};
const Guide kBoard{typeid(ClassRoomBoardDraw), atTheBoard};

} // namespace
} // namespace game
