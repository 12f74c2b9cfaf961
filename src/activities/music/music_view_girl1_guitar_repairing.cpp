/*
 * Sets out the first girl's guitar and queues its repair as a chain of steps. The constructor does
 * all the work: it adds the pictures first, because the steps take pointers to them, then the
 * tools and tray parts, then the steps in playing order, and calls start() last. The tables above
 * it tie pictures and steps together, so a broken peg, its new slot and the weld points all refer
 * to the same spots on the body. The chosen colour leaves through state, where the music room
 * reads it.
 */
#include "activities/music/music_view_girl1_guitar_repairing.h"

#include "activities/music/repair/part_steps.h"
#include "activities/music/repair/tool_steps.h"

namespace game {
namespace {

// The body, its colour layer, the picture over them and the dirt all share this point so that they
// line up. The pegs, string slots, crack and seam points are absolute, so moving the guitar means
// moving those too.
constexpr Vec2 kGuitar{414, 454};
// The same points as the first three homes in kBroken, so a new peg shows where a broken one was.
constexpr std::array<Vec2, 3> kPegs{{{529, 440}, {521, 376}, {496, 315}}};
constexpr std::array<Vec2, 2> kStringSlots{{{489, 562}, {444, 572}}};
constexpr std::array<Vec2, 3> kTrayBalls{{{895, 376}, {953, 379}, {925, 340}}};
// Both new strings lie here, one over the other. FitParts takes the first it can pick, so string 1
// goes before string 2.
constexpr Vec2 kTrayStrings{920, 238};

struct Piece {
    Vec2 home;
    Vec2 inBin;
};

/// The first three are the broken pegs.
constexpr std::array<Piece, 7> kBroken{{
    {{529, 440}, {85, 136}},
    {{521, 376}, {44, 150}},
    {{496, 315}, {106, 130}},
    {{400, 417}, {63, 130}},
    {{513, 604}, {91, 157}},
    {{422, 393}, {49, 144}},
    {{550, 617}, {105, 140}},
}};

// Three runs along the crack, of 15, 15 and 13 points, with one weld mark close to each run.
constexpr std::array<Vec2, 43> kSeam{{
    {687, 582}, {680, 576}, {669, 569}, {661, 562}, {652, 555}, {644, 546}, {634, 541}, {625, 539}, {614, 537},
    {603, 535}, {593, 532}, {582, 529}, {574, 521}, {567, 510}, {561, 499}, {589, 373}, {579, 378}, {567, 382},
    {557, 388}, {547, 395}, {538, 404}, {527, 409}, {517, 404}, {506, 397}, {497, 392}, {488, 389}, {476, 382},
    {464, 377}, {449, 377}, {439, 377}, {292, 401}, {280, 398}, {268, 398}, {258, 399}, {247, 398}, {237, 398},
    {215, 397}, {203, 392}, {195, 385}, {188, 377}, {179, 368}, {167, 362}, {154, 359},
}};
constexpr std::array<Vec2, 3> kWeldMarks{{{620, 537}, {522, 401}, {195, 383}}};
// Out of 43 points, which leaves eight to spare. The colour step also starts its count from this
// number.
constexpr int kSeamNeeded = 35;

/// The two broken strings are carried higher, clear of the finger.
std::vector<BinPieces::Piece> addBrokenPieces(Node& guitar) {
    std::vector<BinPieces::Piece> broken;
    // Pictures are numbered from 1 and the table from 0, hence the piece - 1.
    for (int piece = 1; piece <= 7; ++piece) {
        const Piece& layout = kBroken.at(piece - 1);
        const std::string picture = numbered("MV_Girl1_Damge_Items_%d.png", piece);
        broken.push_back({.sprite = guitar.addSprite(picture, layout.home, {.z = 1, .opacity = kUnavailable}),
                          .inBin = layout.inBin,
                          .lift = piece == 5 || piece == 7 ? 75.0 : 55.0});
    }
    return broken;
}

} // namespace

MusicView_Girl1GuitarRepairing::MusicView_Girl1GuitarRepairing() : Repair(2) {
    addSprite("MV_Girl1_Gitar_1.png", kGuitar);
    Sprite* colour = addSprite("MV_Use_Color_Guitar_1.png", kGuitar);
    addSprite("MV_Girl1_Gitar_2.png", kGuitar, {.z = 1});
    Sprite* crack = addSprite("MV_Girl1_Creck_Full.png", {400, 469}, {.z = 1});
    // Hidden, not transparent: this step has no shadow cue, so FitParts takes a visible slot for a
    // filled one.
    const std::vector<Sprite*> pegs = addAll(*this, "MV_Girl1_Use_NutBall.png", kPegs, {.z = 1, .visible = false});
    // Transparent, not hidden: with a shadow cue a slot counts as filled once its opacity is
    // kAvailable, so it has to start at another value.
    const std::vector<Sprite*> stringSlots =
        addNumbered(*this, "MV_Girl1_Use_Tar_%d.png", kStringSlots, {.z = 1, .opacity = 0});
    std::vector<BinPieces::Piece> broken = addBrokenPieces(*this);
    Sprite* dirt = addSprite("MV_Girl1_Guitar_Dirt.png", kGuitar, {.z = 1});
    addEffects(false);

    Sprite* cloth = addTool("bedroom_sidetool7.png", {920, 662}, false);
    Sprite* welder = addTool("MusicView_PanelTool_Welding_Machine.png", {918, 492});
    // Parts grow in one after another, the pegs after 0.2, 0.4 and 0.6 s, but stay unavailable
    // until FitParts::begin for their own step.
    const auto addToTray = [this](const std::string& picture, Vec2 home, int order) {
        Sprite* part = addSprite(picture, home, {.scale = 0, .opacity = kUnavailable});
        part->run(sequence(wait(0.2 * order), popIn(0.3)));
        return part;
    };
    std::vector<Sprite*> balls;
    for (std::size_t ball = 0; ball < kTrayBalls.size(); ++ball) {
        balls.push_back(addToTray("MV_Girl1_Panel_NutBall.png", kTrayBalls.at(ball), static_cast<int>(ball) + 1));
    }
    std::vector<Sprite*> strings;
    for (int string = 1; string <= 2; ++string) {
        strings.push_back(addToTray(numbered("MV_Girl1_Panel_Tar_%d.png", string), kTrayStrings, string));
    }

    addStep<Wipe>(cloth, Wipe::Setup{.spots = {dirt}, .step = 1, .rubsPerPicture = 50});
    addStep<Weld>(
        welder, Weld::Setup{.crack = crack, .seams = kSeam, .needed = kSeamNeeded, .marks = kWeldMarks, .tremble = 1});
    // The false keeps the tray as it is, since the new pegs and strings already lie on it.
    addStep<BinPieces>(std::move(broken), false);
    addStep<FitParts>(FitParts::Setup{.parts = balls,
                                      .slots = pegs,
                                      .lift = 30,
                                      .hintEvery = 3,
                                      .cue = {},
                                      .hintsWhileCarried = true,
                                      .meetsSlotPicture = true});
    // onFilled runs once, when no slot is free any more: ending on slot 0 clears the tray after
    // 0.1 s, ending on slot 1 after 0.2 s.
    addStep<FitParts>(
        FitParts::Setup{.parts = strings,
                        .slots = stringSlots,
                        .lift = 30,
                        .hintEvery = 3,
                        .cue = {.shadow = 100, .dark = Color::grey(50), .light = Color::grey(150)},
                        .probe = Vec2{60, 30}, // the string's far end, under the finger's right
                        .carriedZ = 2,         // over the guitar's strings
                        .keepsCueOnFill = true,
                        // Both tools go together, a little later when the last string went into the second slot.
                        .onFilled = [this](std::size_t slot) { clearTray(0.1 * static_cast<double>(slot + 1)); }});
    // Counting starts at 35, so the first choice makes 36, a multiple of 3, and earns praise at
    // once; the next praise comes at 39. The choice is held by reference, so a tap writes straight
    // into state.
    addStep<ChooseColour>(ChooseColour::Setup{.thumbnails = "MV_Girl1_Panel_Color_%d.png",
                                              .coloured = colour,
                                              .colours = "MV_Use_Color_Guitar_%d.png",
                                              .choice = state.WhichGirl1GuitarSelect,
                                              .count = kSeamNeeded,
                                              .ignoresQuickChoices = true,
                                              .arrivesAfter = 0.5});
    start();
}

} // namespace game
