/*
 * Sets out the second girl's drum and queues its seven repair steps. Small helpers pair the
 * pictures with what each step needs, and the constructor adds pictures, tools and steps before it
 * calls start(). The tray is used twice: cloth, welder and glue come first, and when the gluing
 * ends swapTools replaces them with hammer, brush and new legs. No colour is chosen here, so the
 * last step brings up the done button itself.
 */
#include "activities/music/music_view_girl2_drum_repairing.h"

#include "activities/music/repair/part_steps.h"
#include "activities/music/repair/tool_steps.h"

namespace game {
namespace {

// Smudges are for the brush and kDirt is for the cloth; the two are cleared in different steps.
constexpr std::array<Vec2, 3> kSmudges{{{630, 483}, {140, 486}, {224, 296}}};
constexpr std::array<Vec2, 3> kDirt{{{219, 453}, {417, 442}, {614, 454}}};
constexpr std::array<Vec2, 2> kWounds{{{211, 571}, {624, 571}}};
constexpr std::array<Vec2, 2> kDrops{{{217, 599}, {626, 593}}};
constexpr std::array<Vec2, 2> kBentRods{{{482, 377}, {91, 376}}};
// Shared by the broken legs and the slots for the new ones, so a new leg appears exactly where the
// old one stood.
constexpr std::array<Vec2, 4> kStands{{{110, 277}, {312, 277}, {512, 278}, {721, 279}}};
constexpr std::array<Vec2, 4> kInBin{{{85, 136}, {44, 150}, {106, 130}, {63, 130}}};
constexpr std::array<Vec2, 4> kTrayStands{{{887, 301}, {952, 284}, {887, 242}, {952, 228}}};
constexpr std::array<Vec2, 6> kWeldMarks{{{707, 408}, {591, 390}, {433, 410}, {415, 474}, {251, 395}, {138, 393}}};

/// The last point lies on the first, so that a stroke along the first run can clear both.
constexpr std::array<Vec2, 43> kSeam{{
    {709, 446}, {707, 434}, {705, 423}, {705, 412}, {707, 401}, {707, 389}, {708, 377}, {593, 443}, {592, 431},
    {590, 420}, {589, 409}, {590, 399}, {591, 386}, {592, 376}, {591, 365}, {592, 352}, {590, 340}, {408, 449},
    {414, 438}, {421, 427}, {428, 419}, {436, 410}, {444, 403}, {449, 392}, {441, 473}, {429, 473}, {417, 475},
    {407, 474}, {394, 472}, {257, 425}, {254, 414}, {252, 403}, {251, 392}, {247, 380}, {244, 370}, {126, 433},
    {137, 411}, {139, 399}, {137, 386}, {140, 375}, {143, 361}, {145, 349}, {709, 446},
}};
// Five fewer than the 43 points in kSeam, so a few may be missed.
constexpr int kSeamNeeded = 38;
/// How long the tools and the new legs take to grow in once the wounds are glued.
constexpr Seconds kGrowIn = 0.3;

// Pairs each wound with a drop of glue that starts hidden, drawn well above the drum at z 30. The
// order in the braces is that of Glue::Wound's fields: wound first, drop second.
std::vector<Glue::Wound> addWounds(Node& drum) {
    std::vector<Glue::Wound> wounds;
    for (int wound = 1; wound <= 2; ++wound) {
        wounds.push_back(
            {drum.addSprite(numbered("Girl2_DrumRep_GlueInj_%d.png", wound), kWounds.at(wound - 1)),
             drum.addSprite("MusicView_Use_Tool_Glue_1.png", kDrops.at(wound - 1), {.z = 30, .visible = false})});
    }
    return wounds;
}

/// While one is carried it looks like the new black leg, which is also what lands in the bin.
std::vector<BinPieces::Piece> addDamagedStands(Node& drum) {
    std::vector<BinPieces::Piece> damaged;
    for (int stand = 1; stand <= 4; ++stand) {
        // Unavailable until BinPieces has its bin in place. BinPieces also remembers this picture,
        // so a leg that is let go too early turns from the black one back into the broken one.
        damaged.push_back({.sprite = drum.addSprite(numbered("Girl2_DrumRep_Damage_Stand_%d.png", stand),
                                                    kStands.at(stand - 1), {.opacity = kUnavailable}),
                           .inBin = kInBin.at(stand - 1),
                           .carried = "MusicView_PanelTool_Black_Stand.png",
                           .carriedZ = 51}); // over the bin, under the arrow
    }
    return damaged;
}

/// Each blow bends a rod a little straighter.
std::vector<Hammer::Target> bentRods(const std::vector<Sprite*>& rods) {
    std::vector<Hammer::Target> bent;
    bent.reserve(rods.size());
    for (Sprite* rod : rods) {
        // The number is fixed while the lambda is made, before push_back lengthens the list, so
        // the first rod gets 1 and the second 2. Blow 3 on the second rod then shows
        // Girl2_DrumRep_Rod_2_3.png.
        bent.push_back({rod, [rod, number = static_cast<int>(bent.size()) + 1](int blow) {
                            rod->setPicture(numbered("Girl2_DrumRep_Rod_%d_%d.png", number, blow));
                        }});
    }
    return bent;
}

/// Once the wounds are glued, the tools used so far vanish and the others, with the new legs, grow in.
std::function<void()> swapTools(std::vector<Sprite*> used, std::vector<Sprite*> fresh, std::vector<Sprite*> legs) {
    // The lists move into the returned function because it runs long after this call has ended;
    // the sprites themselves are only pointed to.
    return [used = std::move(used), fresh = std::move(fresh), legs = std::move(legs)] {
        for (Sprite* tool : used) {
            tool->setScale(0);
        }
        // Goes over the addresses of the two captured lists, which spares copying them.
        for (const std::vector<Sprite*>* coming : {&fresh, &legs}) {
            for (Sprite* sprite : *coming) {
                sprite->run(popIn(kGrowIn));
            }
        }
    };
}

} // namespace

// Pictures come before steps, as the steps keep pointers to them. The lists of wounds and legs are
// moved into their steps and are not to be used here afterwards.
MusicView_Girl2DrumRepairing::MusicView_Girl2DrumRepairing() : Repair(3, 50, 60) {
    addSprite("Girl2_DrumRep_Drum.png", {414, 449});
    const std::vector<Sprite*> smudges = addNumbered(*this, "Girl2_DrumRep_Ghoba_%d.png", kSmudges);
    const std::vector<Sprite*> dirt = addNumbered(*this, "Girl2_DrumRep_DrumDirt_%d.png", kDirt);
    std::vector<Glue::Wound> wounds = addWounds(*this);
    const std::vector<Sprite*> rods = addNumbered(*this, "Girl2_DrumRep_Rod_%d_1.png", kBentRods);
    std::vector<BinPieces::Piece> damaged = addDamagedStands(*this);
    // Hidden at first because FitParts, without a shadow cue, reads a visible slot as a filled
    // one.
    const std::vector<Sprite*> slots =
        addNumbered(*this, "Girl2_DrumRep_Repair_Stand_%d.png", kStands, {.visible = false});
    Sprite* crack = addSprite("Girl2_DrumRep_Welding_Injury.png", {417, 407});
    addEffects(true);

    Sprite* cloth = addTool("bedroom_sidetool7.png", {925, 660}, false);
    Sprite* welder = addTool("MusicView_PanelTool_Welding_Machine.png", {918, 435});
    Sprite* glue = addTool("MusicView_PanelTool_Glue.png", {927, 275});
    Sprite* hammer = addTool("MusicView_PanelTool_Hammer.png", {973, 569}, false);
    hammer->setAnchor({1, 0});
    Sprite* brush = addTool("MusicView_PanelTool_Buch.png", {927, 449}, false);
    // Scale 0 keeps the legs out of sight while the first tools are in use; swapTools grows them
    // in, and FitParts::begin later makes them available.
    const std::vector<Sprite*> newStands = addAll(*this, "MusicView_PanelTool_Black_Stand.png", kTrayStands,
                                                  {.z = 10, .scale = 0, .opacity = kUnavailable});

    addStep<Wipe>(cloth, Wipe::Setup{.spots = dirt, .step = 3, .rubsPerPicture = 60, .showsSettings = true});
    addStep<Weld>(welder, Weld::Setup{.crack = crack, .seams = kSeam, .needed = kSeamNeeded, .marks = kWeldMarks});
    // Glue gets the same time that swapTools gives to popIn, so change both through kGrowIn.
    addStep<Glue>(glue, std::move(wounds), swapTools({cloth, welder, glue}, {hammer, brush}, newStands), kGrowIn);
    addStep<Hammer>(hammer, bentRods(rods), true);
    addStep<Brush>(brush, smudges);
    // The false leaves the tray alone: the new legs have been on it since the gluing.
    addStep<BinPieces>(std::move(damaged), false);
    // growIn is off because swapTools has already grown the legs in. They stand close together,
    // two of them just 59 apart in height, so where several lie under the finger the last in the
    // list is taken. onFilled comes once, after the fourth leg, and not after each.
    addStep<FitParts>(FitParts::Setup{.parts = newStands,
                                      .slots = slots,
                                      .lift = 30,
                                      .hintEvery = 5,
                                      .cue = {},
                                      .picksTheTopmost = true,
                                      .growIn = false,
                                      .meetsSlotPicture = true,
                                      .carriedZ = 60,
                                      .onFilled = [this](std::size_t /*slot*/) { showDoneButton(); }});
    start();
}

} // namespace game
