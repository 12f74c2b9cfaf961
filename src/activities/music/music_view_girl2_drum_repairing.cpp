#include "activities/music/music_view_girl2_drum_repairing.h"

#include "activities/music/repair/part_steps.h"
#include "activities/music/repair/tool_steps.h"

namespace game {
namespace {

constexpr std::array<Vec2, 3> kSmudges{{{630, 483}, {140, 486}, {224, 296}}};
constexpr std::array<Vec2, 3> kDirt{{{219, 453}, {417, 442}, {614, 454}}};
constexpr std::array<Vec2, 2> kWounds{{{211, 571}, {624, 571}}};
constexpr std::array<Vec2, 2> kDrops{{{217, 599}, {626, 593}}};
constexpr std::array<Vec2, 2> kBentRods{{{482, 377}, {91, 376}}};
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
constexpr int kSeamNeeded = 38;

template <std::size_t N>
std::vector<Sprite*> addNumbered(Node& parent, const char* pattern, const std::array<Vec2, N>& places,
                                 const Look& look = {}) {
    std::vector<Sprite*> sprites;
    for (std::size_t i = 0; i < N; ++i) {
        sprites.push_back(parent.addSprite(numbered(pattern, static_cast<int>(i) + 1), places[i], look));
    }
    return sprites;
}

} // namespace

MusicView_Girl2DrumRepairing::MusicView_Girl2DrumRepairing() : Repair(3, 50, 60) {
    addSprite("Girl2_DrumRep_Drum.png", {414, 449});
    const std::vector<Sprite*> smudges = addNumbered(*this, "Girl2_DrumRep_Ghoba_%d.png", kSmudges);
    const std::vector<Sprite*> dirt = addNumbered(*this, "Girl2_DrumRep_DrumDirt_%d.png", kDirt);
    std::vector<Glue::Wound> wounds;
    for (int wound = 1; wound <= 2; ++wound) {
        wounds.push_back(
            {addSprite(numbered("Girl2_DrumRep_GlueInj_%d.png", wound), kWounds.at(wound - 1)),
             addSprite("MusicView_Use_Tool_Glue_1.png", kDrops.at(wound - 1), {.z = 30, .visible = false})});
    }
    const std::vector<Sprite*> rods = addNumbered(*this, "Girl2_DrumRep_Rod_%d_1.png", kBentRods);
    std::vector<BinPieces::Piece> damaged;
    for (int stand = 1; stand <= 4; ++stand) {
        damaged.push_back({.sprite = addSprite(numbered("Girl2_DrumRep_Damage_Stand_%d.png", stand),
                                               kStands.at(stand - 1), {.opacity = kUnavailable}),
                           .inBin = kInBin.at(stand - 1),
                           .carried = "MusicView_PanelTool_Black_Stand.png"});
    }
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
    std::vector<Sprite*> newStands;
    for (const Vec2 home : kTrayStands) {
        newStands.push_back(
            addSprite("MusicView_PanelTool_Black_Stand.png", home, {.z = 10, .scale = 0, .opacity = kUnavailable}));
    }
    const auto swapTools = [cloth, welder, glue, hammer, brush, newStands] {
        for (Sprite* used : {cloth, welder, glue}) {
            used->setScale(0);
        }
        for (Sprite* fresh : {hammer, brush}) {
            fresh->run(popIn(0.3));
        }
        for (Sprite* stand : newStands) {
            stand->run(popIn(0.3));
        }
    };
    std::vector<Hammer::Target> bent;
    for (std::size_t i = 0; i < rods.size(); ++i) {
        bent.push_back({rods[i], [rod = rods[i], i](int blow) {
                            rod->setPicture(numbered("Girl2_DrumRep_Rod_%d_%d.png", static_cast<int>(i) + 1, blow));
                        }});
    }

    addStep<Wipe>(cloth, Wipe::Setup{.spots = dirt, .step = 3, .rubsPerPicture = 60, .showsSettings = true});
    addStep<Weld>(welder, Weld::Setup{.crack = crack, .seams = kSeam, .needed = kSeamNeeded, .marks = kWeldMarks});
    addStep<Glue>(glue, std::move(wounds), swapTools);
    addStep<Hammer>(hammer, std::move(bent));
    addStep<Brush>(brush, smudges);
    addStep<BinPieces>(std::move(damaged), false);
    addStep<FitParts>(FitParts::Setup{
        .parts = newStands, .slots = slots, .lift = 30, .hintEvery = 5, .cue = {}, .growIn = false, .onFilled = [this] {
            showDoneButton();
        }});
    start();
}

} // namespace game
