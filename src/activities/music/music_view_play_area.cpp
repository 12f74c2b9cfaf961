/*
 * Runs the music room from falling dust to four mended instruments. Litter carries the dust to the
 * bin, and once it is cleared the bin slides out and callChildren makes the children available. A
 * tap on one pushes its repair scene over the room. News of a finished repair comes back through
 * the flags in state, which isToolRepaired polls until all four instruments are shown mended, and
 * then it ends the level. Child indexes, ring indexes and rows of kChildren must stay in step.
 */
#include "activities/music/music_view_play_area.h"

#include <algorithm>

#include "activities/music/music_view_boy2_hexa_phone_repair.h"
#include "activities/music/music_view_boy_drum_repairing.h"
#include "activities/music/music_view_girl1_guitar_repairing.h"
#include "activities/music/music_view_girl2_drum_repairing.h"

namespace game {
namespace {

// Moves go through raisedTo with this floor before Litter sees them; the first press is passed on
// as it is.
constexpr double kFingerFloor = 150;
// How far above its home a piece of dust starts: the first waits at y 1272 and lands at 272.
constexpr double kDropHeight = 1000;

/// In the order of `IsMusicToolsRepaired`.
struct ChildLayout {
    // Number 1 is the picture behind the instrument, which also takes the taps; number 2 lies in
    // front.
    const char* pictures;
    Vec2 place;
    const char* broken;
    const char* mended; ///< numbered by the colour chosen, where there is one
    // Null where the repair offers no colours. A pointer, so that the choice is read when the
    // instrument is shown mended, not when the table is built.
    const int* colour;
    Vec2 ring;
    std::unique_ptr<Scene> (*repair)();
};

// Row i answers to flag i + 1 in state, so the guitar in row 1 is mended when flag 2 is set.
const std::array<ChildLayout, 4> kChildren{{
    {"MV_PA_Boy_1_%d.png",
     {255, 497},
     "MV_PA_Boy_1_Drum_0.png",
     "MV_PA_Boy_1_Drum_%d.png",
     &state.WhichBoyDrumSelect,
     {274, 450},
     MusicView_BoyDrumRepairing::createScene},
    {"MV_PA_Girl_1_%d.png",
     {483, 507},
     "MV_PA_Girl_1_Gittar_0.png",
     "MV_PA_Girl_1_Gittar_%d.png",
     &state.WhichGirl1GuitarSelect,
     {486, 488},
     MusicView_Girl1GuitarRepairing::createScene},
    {"MV_PA_Girl_2_%d.png",
     {633, 508},
     "MV_PA_Girl_2_Drume_1.png",
     "MV_PA_Girl_2_Drume_2.png",
     nullptr,
     {638, 486},
     MusicView_Girl2DrumRepairing::createScene},
    {"MV_PA_Boy_2_%d.png",
     {797, 508},
     "MV_PA_Boy_2_Sexaphone_1.png",
     "MV_PA_Boy_2_Sexaphone_2.png",
     nullptr,
     {771, 492},
     MusicView_Boy2HexaPhoneRepair::createScene},
}};
/// The children are built left to right, and answer taps in this order.
constexpr std::array<std::size_t, 4> kBuildOrder{0, 3, 1, 2};
// The search stops at the first child hit, so where two pictures overlap the one named earlier
// here gets the tap.
constexpr std::array<std::size_t, 4> kTapOrder{0, 1, 3, 2};

// Where the dust lands, where its rings show and where a missed piece snaps back to. The header
// sets up seven rings for these seven points.
constexpr std::array<Vec2, 7> kDustHomes{
    {{570, 272}, {425, 385}, {541, 330}, {456, 259}, {737, 331}, {330, 273}, {553, 196}}};

// Numbers the pictures in the same order as addDust, so index i means the same item on the floor
// and in the bin.
std::vector<Dustbin::Piece> dustInTheBin() {
    constexpr std::array<Vec2, 7> kInBin{
        {{85, 136}, {44, 150}, {106, 130}, {63, 130}, {91, 157}, {49, 144}, {105, 140}}};
    std::vector<Dustbin::Piece> pieces;
    for (int item = 1; item <= 7; ++item) {
        pieces.push_back({numbered("SRC_DustItem_%d.png", item), kInBin.at(item - 1)});
    }
    return pieces;
}

} // namespace

// Members are initialised in the order the header declares them, not the order written here.
// litter_ has to stay last there, since it is handed the dust, bin, rings and arrow.
MusicView_PlayArea::MusicView_PlayArea()
    : Activity(50), dust_(addDust()), bin_(*this, {928, 172}, 800, 8, dustInTheBin()),
      arrow_(addDropArrow(*this, {924, 295}, {.z = 10, .opacity = 0})),
      litter_(*this, {.pieces = dust_,
                      .homes = kDustHomes,
                      .dustbin = bin_,
                      .arrow = arrow_,
                      .rings = rings_,
                      .pickLift = 55,
                      .dragLift = 55,
                      .onMiss = Litter::OnMiss::SnapsHome,
                      .onCleared = [this] { bin_.slideOut([this] { callChildren(); }); }}) {
    assets().forgetTextures();
    // Clears the flags of an earlier visit; otherwise the first poll would show those instruments
    // as mended already.
    state.IsMusicToolsRepaired = {};
    addSprite("MV_PA_BG.png", kCentre)->setZ(-1);
    // Sized beforehand because kBuildOrder fills the places out of order, 0, 3, 1, 2.
    children_.resize(kChildren.size());
    for (const std::size_t child : kBuildOrder) {
        const ChildLayout& layout = kChildren.at(child);
        Sprite* back = addSprite(numbered(layout.pictures, 1), layout.place, {.opacity = kUnavailable});
        addSprite(numbered(layout.pictures, 2), layout.place, {.z = 1, .opacity = kUnavailable});
        children_[child] = {back, addSprite(layout.broken, layout.place)};
    }
    bin_.slideIn();
    arrow_->run(dipAndRise());
    addBursts();
    scheduleOnce("start", 1, [this] { ViewStart(); });
    schedule("repaired", 0, [this] { isToolRepaired(); });
}

// Runs while the members are still being initialised, so it must not touch any declared after
// dust_.
std::vector<Sprite*> MusicView_PlayArea::addDust() {
    std::vector<Sprite*> dust;
    dust.reserve(kDustHomes.size());
    for (const Vec2 home : kDustHomes) {
        dust.push_back(
            addSprite(numbered("SRC_DustItem_%d.png", dust.size() + 1), home + Vec2{0, kDropHeight}, {.z = 5}));
    }
    return dust;
}

// The pieces set off 0.1 s apart and fall for 0.5 s, so the seventh starts at 0.7 s and lands at
// about 1.2 s.
void MusicView_PlayArea::ViewStart() {
    for (std::size_t i = 0; i < dust_.size(); ++i) {
        dust_[i]->run(
            sequence(wait(0.1 * static_cast<double>(i + 1)), sound("common put.mp3"), moveTo(0.5, kDustHomes.at(i))));
    }
    // The rings wait where the dust lands, not up where it falls from.
    for (std::size_t i = 0; i < kDustHomes.size(); ++i) {
        rings_.Show_Round_Indication(i, kDustHomes.at(i), 1.5);
    }
}

// Reuses the first four dust rings, one for each child under the child's own index, which is what
// lets a tap hide the right one.
void MusicView_PlayArea::callChildren() {
    for (std::size_t i = 0; i < children_.size(); ++i) {
        makeAvailable(children_[i].back);
        rings_.Show_Round_Indication(i, kChildren.at(i).ring, 1);
    }
}

void MusicView_PlayArea::onTouchesBegan(const Touch& touch) {
    litter_.press(touch.point);
    for (const std::size_t child : kTapOrder) {
        if (Sprite* back = children_[child].back; canPick(back, touch.point)) {
            // The ring is put away and the child marked used before the push, so the room is
            // already in order when it shows again.
            rings_.hide(child);
            park(rings_[child]);
            markUsed(back);
            audio().play("common put.mp3");
            return director().pushScene(kChildren.at(child).repair());
        }
    }
}

void MusicView_PlayArea::onTouchesMoved(const Touch& touch) {
    litter_.drag(raisedTo(kFingerFloor, touch.point));
}

// Opacity 250 doubles as the mark for "already shown", so each instrument changes and is praised
// once. It has to differ from the opacity the broken picture starts with, and nothing else may set
// it.
void MusicView_PlayArea::isToolRepaired() {
    constexpr int kShown = 250;
    for (std::size_t i = 0; i < children_.size(); ++i) {
        Sprite* instrument = children_[i].instrument;
        if (!state.IsMusicToolsRepaired.at(i + 1) || instrument->opacity() == kShown) {
            continue;
        }
        const ChildLayout& layout = kChildren.at(i);
        instrument->setOpacity(kShown);
        // With colour 4 chosen, the guitar becomes MV_PA_Girl_1_Gittar_4.png; without a colour the
        // name is used as it stands.
        instrument->setPicture(layout.colour ? numbered(layout.mended, *layout.colour) : std::string{layout.mended});
        instrument->run(swell(0.5, 0.2));
        instrument->run(after(0.5, [this, instrument] { praiseAt(instrument->position()); }));
    }
    // Polling stops here, or each further poll would schedule the end anew.
    if (std::ranges::all_of(children_, [](const Child& child) { return child.instrument->opacity() == kShown; })) {
        unschedule("repaired");
        scheduleOnce("end", 1, [this] { ViewComplete(); });
    }
}

} // namespace game
