/*
 * Builds the drum kit with its dirt, crack, bent rods, broken rods and dented cymbal, then queues
 * the steps that mend them: wipe, weld, hammer, bin, fit and colour. Each step is given the
 * sprites made for it further up, so the tables, the picture numbers and the loops have to agree
 * in length. The lists of targets and pieces are gathered first, since the steps take them whole.
 */
#include "activities/music/music_view_boy_drum_repairing.h"

#include "activities/music/repair/part_steps.h"
#include "activities/music/repair/tool_steps.h"

namespace game {
namespace {

constexpr Vec2 kKit{413, 441};
constexpr std::array<Vec2, 3> kDirt{{{586, 392}, {291, 344}, {230, 607}}};
constexpr std::array<Vec2, 4> kBentRods{{{772, 421}, {477, 357}, {408, 337}, {103, 356}}};
// Each slot takes the place of two broken pieces, one below and one above it. Slot 1 at {700, 399}
// lies between the first two entries of kBrokenRods, at y 342 and 461; slot 2 belongs to the next
// two, and so on.
constexpr std::array<Vec2, 4> kRodSlots{{{700, 399}, {573, 392}, {281, 329}, {172, 334}}};
constexpr std::array<Vec2, 4> kTrayRods{{{885, 434}, {910, 434}, {939, 434}, {970, 434}}};

// A broken rod's place on the kit and its resting place in the bin.
struct Piece {
    Vec2 home;
    Vec2 inBin;
};

constexpr std::array<Piece, 8> kBrokenRods{{
    {{697, 342}, {85, 136}},
    {{703, 461}, {44, 150}},
    {{585, 360}, {106, 130}},
    {{572, 461}, {63, 130}},
    {{311, 275}, {91, 157}},
    {{294, 397}, {49, 144}},
    {{181, 290}, {105, 140}},
    {{169, 393}, {70, 140}},
}};

/// Along the crack, in six runs, in the order in which the flame finds them.
constexpr std::array<Vec2, 63> kSeam{{
    {86, 679},  {96, 676},  {104, 669}, {112, 663}, {123, 656}, {135, 659}, {144, 664}, {153, 669}, {162, 676},
    {173, 678}, {184, 676}, {277, 628}, {288, 627}, {299, 625}, {307, 618}, {315, 611}, {321, 600}, {326, 590},
    {336, 584}, {346, 579}, {357, 574}, {368, 567}, {215, 394}, {212, 386}, {210, 376}, {206, 367}, {202, 356},
    {199, 345}, {203, 336}, {206, 326}, {210, 315}, {209, 304}, {206, 291}, {205, 282}, {346, 400}, {345, 390},
    {346, 367}, {346, 356}, {345, 345}, {338, 336}, {334, 326}, {330, 314}, {332, 304}, {336, 292}, {618, 459},
    {619, 446}, {619, 433}, {626, 424}, {633, 415}, {636, 407}, {641, 399}, {646, 391}, {639, 383}, {634, 376},
    {628, 368}, {622, 360}, {619, 350}, {722, 449}, {728, 438}, {734, 430}, {731, 420}, {724, 411}, {720, 404},
}};
// Out of the 63 points in kSeam, so eight may be missed. Keep it no larger than the table.
constexpr int kSeamNeeded = 55;

} // namespace

MusicView_BoyDrumRepairing::MusicView_BoyDrumRepairing() : Repair(1) {
    addSprite("Boy1_DrumRep_Stand.png", kKit);
    // Starts with picture 1 of the same series that the colour step is given as its choices.
    Sprite* colour = addSprite("Boy1_DrumRep_Color_1.png", kKit);
    addSprite("MV_Boy1_Drum_Front_Part.png", kKit);
    Sprite* cymbal = addSprite("Boy1_DrumRep_Knajari_1.png", {232, 612});
    // The cymbal goes in first, so the list is never empty when the loop below inserts before its
    // last entry. Its picture follows the number of the blow, so there has to be a picture for
    // each number passed in.
    std::vector<Hammer::Target> bent{
        {.part = cymbal,
         .onBlow = [cymbal](int blow) { cymbal->setPicture(numbered("Boy1_DrumRep_Knajari_%d.png", blow)); },
         .showsAfter = 0}};
    for (int rod = 1; rod <= 4; ++rod) {
        Sprite* part = addSprite(numbered("DrumRep_Rod_%d_1.png", rod), kBentRods.at(rod - 1));
        const std::string straight = numbered("DrumRep_Rod_%d_2.png", rod);
        // Inserting before the last entry keeps the rods in order and the cymbal at the end: rod
        // 1, rod 2, rod 3, rod 4, cymbal. A rod ignores the blow's number and goes straight to its
        // second picture. The name is captured by value, as `straight` lasts for one round only.
        bent.insert(bent.end() - 1, {part, [part, straight](int /*blow*/) { part->setPicture(straight); }});
    }
    std::vector<BinPieces::Piece> broken;
    for (int piece = 1; piece <= 8; ++piece) {
        // Pieces are numbered from 1, the table from 0; at() throws if the two disagree.
        const Piece& rod = kBrokenRods.at(piece - 1);
        broken.push_back(
            {addSprite(numbered("DrumRep_Rod_Crack_%d.png", piece), rod.home, {.opacity = kUnavailable}), rod.inBin});
    }
    std::vector<Sprite*> slots;
    for (int slot = 1; slot <= 4; ++slot) {
        // Hidden until the fitting step, which pairs these four slots with the four rods on the
        // tray.
        slots.push_back(
            addSprite(numbered("DrumRep_Rod_Crack_%d_3.png", slot), kRodSlots.at(slot - 1), {.visible = false}));
    }
    addSprite("Boy1_DrumRep_NutBAll.png", kKit, {.z = 2});
    Sprite* crack = addSprite("MV_Boy1_Drum_Velding_Crack.png", {407, 478});
    std::vector<Sprite*> dirt;
    for (int spot = 1; spot <= 3; ++spot) {
        dirt.push_back(addSprite(numbered("MV_Boy1_Drum_Dirt_%d.png", spot), kDirt.at(spot - 1)));
    }
    addEffects(true);

    Sprite* cloth = addTool("bedroom_sidetool7.png", {920, 655}, false);
    Sprite* welder = addTool("MusicView_PanelTool_Welding_Machine.png", {920, 437});
    Sprite* hammer = addTool("MusicView_PanelTool_Hammer.png", {978, 200});
    // The lower right corner becomes the point about which the hammer turns.
    hammer->setAnchor({1, 0});
    const std::vector<Sprite*> trayRods =
        addAll(*this, "MV_DrumRep_Rod_Panle.png", kTrayRods, {.scale = 0, .opacity = kUnavailable});

    addStep<Wipe>(cloth, Wipe::Setup{.spots = dirt, .step = 2, .rubsPerPicture = 60, .showsSettings = false});
    addStep<Weld>(welder, Weld::Setup{.crack = crack, .seams = kSeam, .needed = kSeamNeeded, .marks = {}});
    // The list is moved in, so nothing below may read `bent` again; the same holds for `broken` in
    // the next step.
    addStep<Hammer>(hammer, std::move(bent), false);
    addStep<BinPieces>(std::move(broken), true, kOntoTheArrow);
    addStep<FitParts>(FitParts::Setup{.parts = trayRods, .slots = slots, .lift = 55, .hintEvery = 5, .cue = {}});
    addStep<ChooseColour>(ChooseColour::Setup{.thumbnails = "Boy1_DrumRep_Thumb_Color_%d.png",
                                              .coloured = colour,
                                              .colours = "Boy1_DrumRep_Color_%d.png",
                                              .choice = state.WhichBoyDrumSelect,
                                              .count = kSeamNeeded,
                                              .ignoresQuickChoices = false,
                                              .arrivesAfter = 0});
    // Comes last, once the whole queue of steps has been built.
    start();
}

} // namespace game
