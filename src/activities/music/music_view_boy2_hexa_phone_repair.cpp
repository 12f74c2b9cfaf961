/*
 * Lays out the saxophone, its damage, the empty slots and the tray, then queues the repair as
 * steps and starts it. The steps share the sprites made here, so a part has to be created before
 * the step that uses it. The tray is used twice: buttons and tools fill it first, and
 * makeRoomForPlugs clears them away so that the plugs and sticks can grow in their place.
 */
#include "activities/music/music_view_boy2_hexa_phone_repair.h"

#include "activities/music/repair/part_steps.h"
#include "activities/music/repair/tool_steps.h"

namespace game {
namespace {

// Where a broken part sits on the instrument, and where it comes to rest in the bin.
struct Piece {
    Vec2 home;
    Vec2 inBin;
};

/// The two plugs and the two sticks, where the new ones will go.
constexpr std::array<Piece, 4> kBroken{{
    {{407, 618}, {85, 136}},
    {{379, 688}, {44, 150}},
    {{324, 639}, {70, 130}},
    {{479, 522}, {63, 130}},
}};

// The new parts go within a few units of the broken ones: the third broken piece sits at {324,
// 639} and the big stick's slot at {326, 642}. If the instrument moves, both tables have to
// follow.
constexpr std::array<Vec2, 2> kPlugSlots{{{407, 617}, {380, 688}}};
constexpr Vec2 kBigStickSlot{326, 642};
constexpr Vec2 kSmallStickSlot{480, 517};
constexpr std::array<Vec2, 3> kBigButtonSlots{{{467, 364}, {513, 255}, {535, 202}}};
constexpr std::array<Vec2, 4> kSmallButtonSlots{{{491, 432}, {518, 368}, {529, 340}, {556, 272}}};

constexpr std::array<Vec2, 3> kTrayBigButtons{{{897, 378}, {959, 387}, {926, 325}}};
constexpr std::array<Vec2, 4> kTraySmallButtons{{{892, 252}, {926, 249}, {911, 207}, {939, 214}}};
constexpr std::array<Vec2, 2> kTrayPlugs{{{906, 698}, {931, 667}}};

/// Along the crack's three stretches: upper, middle and slanting.
constexpr std::array<Vec2, 17> kSeam{{
    {320, 507},
    {334, 508},
    {348, 510},
    {363, 510},
    {376, 507},
    {390, 507},
    {322, 371},
    {336, 367},
    {350, 367},
    {366, 368},
    {384, 367},
    {423, 334},
    {434, 324},
    {442, 311},
    {447, 296},
    {453, 282},
    {462, 272},
}};
constexpr std::array<Vec2, 3> kWeldMarks{{{357, 508}, {355, 369}, {443, 308}}};

/// The plugs show at once, but follow the finger only once the sticks have grown in beside them and two seconds more
/// have passed.
constexpr Seconds kPlugsFollowAfter = 0.3 + 2;

/// Slots show as grey shadows of their parts while one is carried.
constexpr FitParts::Cue kDarkShadow{.shadow = 50, .dark = Color::grey(0), .light = Color::grey(70)};
constexpr FitParts::Cue kPaleShadow{.shadow = 50, .dark = Color::grey(150), .light = Color::grey(200)};

std::vector<BinPieces::Piece> addBrokenParts(Node& instrument) {
    std::vector<BinPieces::Piece> broken;
    // Pictures are numbered from 1 and the table from 0, so part 4 takes entry 3. at() throws if
    // the loop outgrows the table.
    for (int part = 1; part <= 4; ++part) {
        const Piece& layout = kBroken.at(part - 1);
        broken.push_back({instrument.addSprite(numbered("MV_Boy2_HexaPhone_Damage_%d.png", part), layout.home,
                                               {.opacity = kUnavailable}),
                          layout.inBin});
    }
    return broken;
}

/// One stage of fitting new parts. Its parts bounce every 3 s while it waits for them, even while one is carried, and
/// one that misses is heard going back.
FitParts::Setup stage(
    std::vector<Sprite*> parts, std::vector<Sprite*> slots, double lift, FitParts::Cue cue,
    std::function<void(std::size_t)> onFilled = [](std::size_t /*slot*/) {}) {
    // These settings are common to the button, plug and stick stages; callers adjust the returned
    // Setup where a stage differs. The default onFilled does nothing, so there is always something
    // to call.
    return {.parts = std::move(parts),
            .slots = std::move(slots),
            .lift = lift,
            .hintEvery = 3,
            .cue = cue,
            .hintsWhileCarried = true,
            .soundsOnMiss = true,
            .onFilled = std::move(onFilled)};
}

/// A stick bounces on its own, and its slot keeps showing its shadow until the stick is in.
FitParts::Setup stickStage(
    Sprite* stick, Sprite* slot, double lift, std::function<void(std::size_t)> onFilled = [](std::size_t /*slot*/) {}) {
    FitParts::Setup setup = stage({stick}, {slot}, lift, kPaleShadow, std::move(onFilled)).waitingOnTheTray();
    // There is a single part, so there are no others to stagger the bounce against.
    setup.hintStagger = 0;
    setup.keepsCueOnMiss = true;
    return setup;
}

/// One after the other, `gap` apart.
void growInTurns(const std::vector<Sprite*>& parts, Seconds gap) {
    for (std::size_t k = 0; k < parts.size(); ++k) {
        // The wait is counted from k + 1, so even the first part waits one gap: with 0.2, four
        // buttons start at 0.2, 0.4, 0.6 and 0.8 s. A gap of 0 starts them all together. The 0.3
        // is also the first term of kPlugsFollowAfter, so change the two together.
        parts[k]->run(sequence(wait(gap * static_cast<double>(k + 1)), popIn(0.3)));
    }
}

} // namespace

MusicView_Boy2HexaPhoneRepair::MusicView_Boy2HexaPhoneRepair() : Repair(4) {
    addSprite("MV_Boy2_HexaPhone.png", {427, 455});
    Sprite* crack = addSprite("MV_Boy2_Hexa_crack_Full.png", {406, 347});
    Sprite* dirt = addSprite("MV_Boy2_HexaPhone_Dirt.png", {427, 454});
    std::vector<BinPieces::Piece> broken = addBrokenParts(*this);
    // Opacity 0 keeps the slots in place but unseen until a part is carried or fitted.
    constexpr Look kEmpty{.opacity = 0};
    const std::vector<Sprite*> plugSlots = addAll(*this, "MV_Boy2_HexaPhone_Use_Plug.png", kPlugSlots, kEmpty);
    Sprite* bigStickSlot = addSprite("MV_Hexapone_Use_BigSticke.png", kBigStickSlot, kEmpty);
    Sprite* smallStickSlot = addSprite("MV_Hexapone_Use_SmallSticke.png", kSmallStickSlot, kEmpty);
    const std::vector<Sprite*> bigSlots = addAll(*this, "MV_Boy2_HexaPhone_Big_Button.png", kBigButtonSlots, kEmpty);
    const std::vector<Sprite*> smallSlots =
        addAll(*this, "MV_Boy2_HexaPhone_Small_Button.png", kSmallButtonSlots, kEmpty);
    addEffects(false);

    Sprite* cloth = addTool("bedroom_sidetool7.png", {920, 662}, false);
    Sprite* welder = addTool("MusicView_PanelTool_Welding_Machine.png", {918, 492});
    // Scale 0 hides a part until growInTurns() pops it in. The buttons grow at once, long before
    // their turn, while plugs and sticks stay at 0 until makeRoomForPlugs runs.
    constexpr Look kWaiting{.scale = 0, .opacity = kUnavailable};
    const std::vector<Sprite*> bigButtons =
        addAll(*this, "MV_Boy2_HexaPhone_Pnl_Big_Button.png", kTrayBigButtons, kWaiting);
    const std::vector<Sprite*> smallButtons =
        addAll(*this, "MV_Boy2_HexaPhone_Pnl_Small_Button.png", kTraySmallButtons, kWaiting);
    growInTurns(bigButtons, 0.2);
    growInTurns(smallButtons, 0.2);
    const std::vector<Sprite*> plugs = addAll(*this, "MV_Boy2_HexaPhone_Pnl_Plug.png", kTrayPlugs, kWaiting);
    Sprite* smallStick = addSprite("MV_Boy2_HexaPhone_Pnl_Line-Small.png", {939, 567}, kWaiting);
    Sprite* bigStick = addSprite("MV_Boy2_HexaPhone_Pnl_Line_Big.png", {917, 368}, kWaiting);
    // Taken after both addTool() calls, so that cloth and welder are among those that leave. A
    // tool added below this line would stay on the tray.
    std::vector<Sprite*> leaving = tools();
    leaving.insert(leaving.end(), bigButtons.begin(), bigButtons.end());
    leaving.insert(leaving.end(), smallButtons.begin(), smallButtons.end());
    // Captures copies, because it runs as a callback after the constructor's local variables are
    // gone.
    const auto makeRoomForPlugs = [leaving, plugs, smallStick, bigStick](std::size_t /*slot*/) {
        for (Sprite* sprite : leaving) {
            // Stopped before the scale is set, or a bounce still running could make the sprite
            // visible again. The space is needed: the big stick at {917, 368} lies among the big
            // buttons, and the plugs grow where the cloth was.
            sprite->stopActions();
            sprite->setScale(0);
        }
        growInTurns(plugs, 0.1);
        // With no gap both sticks start at once, while the plugs start after 0.1 and 0.2 s.
        growInTurns({smallStick, bigStick}, 0);
    };

    addStep<Wipe>(cloth, Wipe::Setup{.spots = {dirt}, .step = 1, .rubsPerPicture = 50, .ringsAt = {{423, 340}}});
    // Asks for 13 of the 17 points in kSeam, which leaves room for a few to be missed. If points
    // are taken out of kSeam, this number has to stay within what is left.
    addStep<Weld>(welder, Weld::Setup{.crack = crack, .seams = kSeam, .needed = 13, .marks = kWeldMarks});
    // The last use of `broken`, which is empty or unspecified after the move.
    addStep<BinPieces>(std::move(broken), false);
    addStep<FitParts>(stage(bigButtons, bigSlots, 30, kDarkShadow));
    addStep<FitParts>(stage(smallButtons, smallSlots, 30, kPaleShadow, makeRoomForPlugs));
    FitParts::Setup plugStage = stage(plugs, plugSlots, 30, kPaleShadow).waitingOnTheTray();
    plugStage.followsAfter = kPlugsFollowAfter;
    addStep<FitParts>(std::move(plugStage));
    addStep<FitParts>(stickStage(smallStick, smallStickSlot, 55));
    // The big stick is the last part to be fitted, so its callback brings up the button that ends
    // the repair.
    addStep<FitParts>(stickStage(bigStick, bigStickSlot, 180, [this](std::size_t /*slot*/) { showDoneButton(); }));
    start();
}

} // namespace game
