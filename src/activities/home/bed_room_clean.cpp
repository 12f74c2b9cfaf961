/*
 * Sets up a messy bedroom and passes touches to the parts that clean it. Litter goes into the
 * dustbin first; once it is cleared, the bin slides out and the lamp repair begins. The tools get
 * the other kinds of dirt along with a callback that starts the fan. The lamp's stage decides
 * whether a press goes to the litter or to the lamp, while drags and releases are offered to all
 * the parts.
 */
#include "activities/home/bed_room_clean.h"

#include "activities/common/sprite_sets.h"

namespace game {
namespace {

constexpr std::array<Vec2, 8> kLitter{
    {{821, 333}, {79, 210}, {818, 190}, {309, 302}, {698, 344}, {975, 274}, {407, 269}, {528, 201}}};
constexpr std::array<Vec2, 5> kFluff{{{590, 313}, {256, 382}, {418, 230}, {735, 311}, {942, 272}}};
constexpr std::array<Vec2, 2> kCrumbs{{{327, 277}, {152, 277}}};
constexpr std::array<Vec2, 3> kStains{{{326, 532}, {95, 523}, {760, 607}}};
constexpr std::array<Vec2, 2> kCobwebs{{{519, 743}, {382, 742}}};
constexpr std::array<Vec2, 3> kDrops{{{302, 583}, {106, 500}, {757, 613}}};

constexpr Vec2 kBin{212, 170};
constexpr double kBinWings = -1500;
// One slot for each piece in `kLitter`, so the two lists have to stay equally long.
constexpr std::array<Vec2, 8> kBinSlots{
    {{85, 156}, {44, 170}, {106, 150}, {63, 150}, {91, 177}, {49, 164}, {105, 160}, {84, 162}}};

// Used both when a piece is picked up and while it is dragged, so it keeps the same distance from
// the finger.
constexpr double kLitterLift = 80;
constexpr double kFingerFloor = 150;
constexpr Seconds kStartLock = 1.6;
constexpr Seconds kRingsAfter = 1.5;

// Uses the same picture names as the litter on the floor: index 0 gives bedroom_dust1_1.png at
// {85, 156}.
std::vector<Dustbin::Piece> binnedLitter() {
    std::vector<Dustbin::Piece> pieces;
    for (std::size_t i = 0; i < kBinSlots.size(); ++i) {
        pieces.push_back({numbered("bedroom_dust1_%d.png", static_cast<int>(i) + 1), kBinSlots[i]});
    }
    return pieces;
}

} // namespace

BedRoomClean::Mess::Mess(Activity& room) {
    // The litter and the dirt under it are laid down together, piece by piece, so that where a spot of one kind
    // touches a spot of another, the one laid later lies on top.
    const auto lay = [&room](std::vector<Sprite*>& into, const char* pattern, std::span<const Vec2> places,
                             std::size_t i, const Look& look) {
        if (i < places.size()) {
            into.push_back(room.addSprite(numbered(pattern, static_cast<int>(i) + 1), places[i], look));
        }
    };
    // Litter is the longest list, so its size covers the others. At index 2, for example, a piece
    // of litter, a bit of fluff and a stain are laid, but no crumbs or cobweb, as those have two
    // places each. A longer list of another kind would be cut off at eight.
    for (std::size_t i = 0; i < kLitter.size(); ++i) {
        lay(litter, "bedroom_dust1_%d.png", kLitter, i, {.z = 2});
        lay(fluff, "bedroom_dust4_%d.png", kFluff, i, {.z = 1});
        lay(stains, "bedroom_dust6_%d.png", kStains, i, {});
        lay(crumbs, "bedroom_dust5_%d.png", kCrumbs, i, {.z = 1});
        lay(cobwebs, "bedroom_dust7_%d.png", kCobwebs, i, {});
    }
    // Laid at opacity 0, so the drops are in the room but not yet to be seen.
    drops = addNumbered(room, "bedroom_Water_Drop_%d.png", kDrops, {.z = 2, .opacity = 0});
    dust = room.addSprite("bedroom_floordust.png", {653, 177});
    puddle = room.addSprite("bedroom_waterdust.png", {633, 183});
}

// The initialisers already use `room_`, `mess_`, `dustbin_` and `arrow_`. Members are initialised
// in the order of their declaration, so the class has to declare these before the members that use
// them. The two callbacks capture `this` and touch the fan and the lamp only when called.
BedRoomClean::BedRoomClean()
    : Activity(10), dustbin_(*this, kBin, kBinWings, 3, binnedLitter()),
      tools_({*this, room_.rings, room_.proxy, room_.sound}, room_.hinchko,
             {mess_.puddle, mess_.dust, mess_.fluff, mess_.crumbs, mess_.cobwebs, mess_.drops, mess_.stains},
             [this] { fan_.begin(); }),
      arrow_(addDropArrow(*this, kBin + Vec2{0, 100}, {.z = 10, .scale = 0.5, .opacity = 0})),
      litter_(*this, {.pieces = mess_.litter,
                      .homes = kLitter,
                      .dustbin = dustbin_,
                      .arrow = arrow_,
                      .rings = room_.rings,
                      .pickLift = kLitterLift,
                      .dragLift = kLitterLift,
                      .onMiss = Litter::OnMiss::FliesHome,
                      .onCleared = [this] { onRoomTidy(); }}) {
    state.WhichLevel = 2;
    // The shadow is a child of the character and so moves along with it.
    room_.hinchko->addSprite("bedroom_hinchkoShadow.png", room_.hinchko->middle() - Vec2{0, 400});
    addBursts();
    room_.lock(kStartLock);
    dustbin_.slideIn();
    // The arrow bounces from the start, but at opacity 0; the loop changes visibility and
    // position, not opacity.
    arrow_->run(forever(appear(), hop(1, 30), wait(0.15), vanish(), wait(0.5)));
    room_.rings.showOn(mess_.litter, kRingsAfter);
}

// Called by the litter when its last piece is gone. It is the step from tidying to the lamp, with
// touches locked for 1.1 s while the bin leaves.
void BedRoomClean::onRoomTidy() {
    dustbin_.slideOut([] { audio().play("Tool Entry & Exit 1.mp3"); });
    room_.lock(1.1);
    lamp_.begin();
}

void BedRoomClean::onTouchesBegan(const Touch& touch) {
    if (busy()) {
        return;
    }
    const Vec2 finger = touch.point;
    // Before the repair begins a press belongs to the litter, afterwards to the lamp, so the two
    // never compete for one touch.
    if (lamp_.stage() == LampRepair::Stage::Waiting) {
        litter_.press(finger);
    } else {
        lamp_.press(finger);
    }
    // The tools and the fan are offered the press at either stage.
    tools_.press(finger);
    fan_.press(finger);
}

void BedRoomClean::onTouchesMoved(const Touch& touch) {
    if (busy()) {
        return;
    }
    // Drags are adjusted with the floor value, while presses use the raw point, so picking
    // something up depends on where the finger really is.
    const Vec2 finger = raisedTo(kFingerFloor, touch.point);
    lamp_.drag(finger);
    litter_.drag(finger);
    tools_.drag(finger);
    fan_.drag(finger);
}

void BedRoomClean::onTouchesEnded(const Touch& /*touch*/) {
    if (busy()) {
        return;
    }
    // Silences the sound of the drag before the parts react to the release.
    room_.sound.stop();
    lamp_.release();
    litter_.release();
    tools_.release();
    fan_.release();
}

} // namespace game
