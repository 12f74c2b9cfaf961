/*
 * Clears the music room and mends its instruments, one action per call. In the room, dust goes to
 * the bin before a child is tapped. The four repair screens share one chain of checks, whose order
 * decides what is done next. Nothing is remembered between calls: each step is read from what the
 * screen shows at that moment, including rings and slots looked up only once a tool or part is in
 * hand.
 */
#include "activities/music/music_view_boy2_hexa_phone_repair.h"
#include "activities/music/music_view_boy_drum_repairing.h"
#include "activities/music/music_view_girl1_guitar_repairing.h"
#include "activities/music/music_view_girl2_drum_repairing.h"
#include "activities/music/music_view_play_area.h"
#include "engine/scroll_view.h"
#include "support/player.h"

namespace game {
namespace {

// Subtracted from a target, it keeps the finger 55 below it, because the carried thing is drawn
// above the finger: for an arrow at y 300 the finger goes to y 245.
constexpr Vec2 kLift{0, 55};

Sprite* arrow() {
    return Player::find("common_ArrowIndication.png");
}

/// The first of the pictures that is offered.
Sprite* offeredOf(std::initializer_list<std::string_view> pictures) {
    for (const std::string_view picture : pictures) {
        for (Sprite* sprite : Player::allSeen(picture)) {
            // A wildcard can match several sprites, so the search goes on past those that are seen
            // but not available.
            if (isAvailable(sprite)) {
                return sprite;
            }
        }
    }
    return nullptr;
}

/// The rings that are turning, though a blink may hide them for a moment.
std::vector<Sprite*> seenRings() {
    std::vector<Sprite*> rings = Player::findAll("round_Indicator.png");
    std::erase_if(rings, [](const Sprite* ring) { return !ring->busy() || isParked(ring); });
    return rings;
}

void clearTheRoom(Player& player) {
    Sprite* bin = Player::find("bedroom_dustbin.png");
    // Dust or a bin still in motion does not end the step: the children are tried next, and if
    // none is available the call does nothing.
    if (Sprite* dust = offeredOf({"SRC_DustItem_*"}); dust && !dust->busy() && !bin->busy()) {
        player.drag(dust, arrow()->position() - kLift);
    } else if (Sprite* child =
                   offeredOf({"MV_PA_Boy_1_1.png", "MV_PA_Girl_1_1.png", "MV_PA_Girl_2_1.png", "MV_PA_Boy_2_1.png"})) {
        player.tap(child);
        player.shot("repair");
    }
}

// In a repair.

void wipe(Player& player, Sprite* cloth) {
    // Cleans one spot per call. Spots already rubbed down to opacity 0 are passed over, and the
    // same test tells the rub when to stop.
    for (Sprite* spot : Player::allSeen("*Dirt*")) {
        if (spot->opacity() > 0) {
            player.rub(
                cloth, spot->position() - kLift, [spot] { return spot->opacity() == 0; }, 20);
            return player.shot("wiped");
        }
    }
}

void weld(Player& player, Sprite* welder) {
    std::vector<Vec2> seam;
    // The seam runs through points that are themselves invisible, in the order in which they are
    // found. Parked ones are left out, as they would pull the welder away from it.
    for (const Sprite* point : Player::findAll("Dummy.png")) {
        if (!isParked(point) && !point->visible()) {
            seam.push_back(point->position());
        }
    }
    player.press(Player::centreOf(welder));
    // The welder is moved only while it shows another picture than its panel one. The loop
    // therefore ends at once if the press did not change the picture, and early if the panel
    // picture comes back midway.
    for (std::size_t i = 0; i < seam.size() && welder->picture() != "MusicView_PanelTool_Welding_Machine.png"; ++i) {
        // The finger stays 60 to the right of the point and 105 below it: a point at (500, 400)
        // sends it to (560, 295).
        player.slideTo(seam[i] - Vec2{-60, 105});
        if (i == seam.size() / 2) {
            player.shot("welding");
        }
    }
    player.lift();
}

/// Picks the tool and carries it to the first ring that shows.
void carryToARing(Player& player, Sprite* tool, Vec2 reach) {
    player.press(Player::centreOf(tool));
    // The rings are looked up after the press and this small move, so that one which appears for
    // the held tool is found. With no ring the tool is let go here.
    player.moveTo(Player::centreOf(tool) + Vec2{0, -5});
    if (const auto rings = seenRings(); !rings.empty()) {
        player.slideTo(rings.front()->position() - reach);
        player.shot("at-work");
    }
    player.lift();
    player.wait(2);
}

void binAPiece(Player& player, Sprite* piece) {
    player.drag(piece, arrow()->position() - kLift);
}

/// Picks a part, sees where it rides and which slots are free, and carries it to the first.
void fitAPart(Player& player, Sprite* part) {
    const Vec2 start = Player::centreOf(part);
    player.press(start);
    player.moveTo(start + Vec2{0, -10});
    // The offset is measured while the part is held, so parts that ride differently need no
    // constants of their own. With the finger at (500, 300) and the part at (500, 355) it is (0,
    // 55), and a slot at (700, 400) then sends the finger to (700, 345).
    const Vec2 lift = part->position() - (start + Vec2{0, -10});
    std::optional<Vec2> target;
    if (const auto rings = seenRings(); !rings.empty()) {
        target = rings.front()->position();
    } else {
        // With no ring turning, a free slot is recognised by its faint opacity of 50 or 100. The
        // held part is excluded, or it could become its own target.
        for (Sprite* slot : Player::findAll("*")) {
            if (slot->visible() && (slot->opacity() == 50 || slot->opacity() == 100) && slot != part) {
                target = slot->position();
                break;
            }
        }
    }
    if (target) {
        player.slideTo(*target - lift);
        player.shot("fitting");
    }
    player.lift();
}

/// The first drum's new rods are named like its broken ones, with one more number.
Sprite* brokenPiece() {
    for (const char* pieces : {"DrumRep_Rod_Crack_*", "MV_Girl1_Damge_Items_*", "Girl2_DrumRep_Damage_Stand_*",
                               "MV_Boy2_HexaPhone_Damage_*"}) {
        // A name such as DrumRep_Rod_Crack_1.png has three underscores and counts as broken, while
        // DrumRep_Rod_Crack_1_2.png has four and is skipped. The count matters only for names that
        // start with DrumRep, so Girl2_DrumRep_Damage_Stand_1.png still passes with its four.
        for (Sprite* piece : Player::allSeen(pieces)) {
            if (isAvailable(piece) &&
                !(piece->picture().starts_with("DrumRep") && std::ranges::count(piece->picture(), '_') == 4)) {
                return piece;
            }
        }
    }
    return nullptr;
}

/// A colour in the middle of the list, once it has stopped gliding.
Sprite* colourToChoose() {
    const auto lists = Player::all<ScrollView>();
    // Without a list, or while it glides, no colour is returned and the caller goes on to its
    // other checks.
    if (lists.empty() || lists.front()->busy()) {
        return nullptr;
    }
    for (const char* thumbnails : {"Boy1_DrumRep_Thumb_Color_*", "MV_Girl1_Panel_Color_*"}) {
        for (Sprite* colour : Player::allSeen(thumbnails)) {
            if (const Vec2 centre = Player::centreOf(colour); centre.x < 1000 && centre.y > 250 && centre.y < 650) {
                return colour;
            }
        }
    }
    return nullptr;
}

// The order of the checks is their priority: the done button comes before everything else, and
// broken pieces are binned before new parts are fitted. If nothing matches, the call does nothing
// and a later one looks again.
void repairTheInstrument(Player& player) {
    if (Sprite* done = Player::seen("CommonDoneButton.png")) {
        player.shot("mended");
        player.tap(done);
        player.wait(2.5);
    } else if (Sprite* colour = colourToChoose()) {
        player.tap(colour);
        player.wait(0.5);
    } else if (Sprite* cloth = offeredOf({"bedroom_sidetool7.png", "bedroom_sidetool7_*"})) {
        wipe(player, cloth);
    } else if (Sprite* welder = offeredOf({"MusicView_PanelTool_Welding_Machine.png"})) {
        weld(player, welder);
    } else if (Sprite* hammer = offeredOf({"MusicView_PanelTool_Hammer.png"})) {
        carryToARing(player, hammer, {-120, 100});
    } else if (Sprite* glue = offeredOf({"MusicView_PanelTool_Glue.png"})) {
        carryToARing(player, glue, kLift);
    } else if (Sprite* brush = offeredOf({"MusicView_PanelTool_Buch.png"})) {
        carryToARing(player, brush, {0, 60});
    } else if (Sprite* piece = brokenPiece()) {
        binAPiece(player, piece);
    } else if (Sprite* part =
                   offeredOf({"MV_DrumRep_Rod_Panle.png", "MV_Girl1_Panel_NutBall.png", "MV_Girl1_Panel_Tar_*",
                              "MusicView_PanelTool_Black_Stand.png", "MV_Boy2_HexaPhone_Pnl_*"})) {
        fitAPart(player, part);
    }
}

const Guide kRoom{typeid(MusicView_PlayArea), clearTheRoom};
const Guide kFirstDrum{typeid(MusicView_BoyDrumRepairing), repairTheInstrument};
const Guide kGuitar{typeid(MusicView_Girl1GuitarRepairing), repairTheInstrument};
const Guide kSecondDrum{typeid(MusicView_Girl2DrumRepairing), repairTheInstrument};
const Guide kSaxophone{typeid(MusicView_Boy2HexaPhoneRepair), repairTheInstrument};

} // namespace
} // namespace game
