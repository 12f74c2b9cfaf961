/*
 * Lets the player drag the things on a checklist into a bag before a countdown runs out. Opening
 * the bag makes the objects available; a listed one is then carried until it touches the arrow,
 * flies to a slot and is ticked off on landing. Drops and landings are counted apart, because
 * several things can be in the air together. The last landing closes the bag and ends the
 * activity, and otherwise check_Timer() ends it as failed.
 */
#include "activities/home/bag_packing.h"

namespace game {
namespace {

constexpr std::array<Vec2, BagPacking::kObjects> kHomes{{{346, 283},
                                                         {521, 390},
                                                         {150, 229},
                                                         {498, 645},
                                                         {556, 638},
                                                         {390, 512},
                                                         {20, 307},
                                                         {54, 269},
                                                         {46, 246},
                                                         {171, 203},
                                                         {418, 287},
                                                         {813, 456},
                                                         {812, 534},
                                                         {785, 378}}};
/// In the bag's own space, about its open mouth.
constexpr std::array<Vec2, Checklist::kRows> kSlots{{{67, 182}, {114, 175}, {196, 192}, {146, 162}, {118, 199}}};
constexpr Vec2 kBagPlace{672, 257};
constexpr Vec2 kAboveBag{672, 378};
constexpr Vec2 kRingOnBag{671, 344};
constexpr Vec2 kCarried{0, 55};
constexpr Vec2 kBagsAway{800, 0};
constexpr double kFingerFloor = 150;
// Above the objects at rest, whose z is their index from 0 to 13, and below the one being carried.
constexpr int kInBagZ = 15;
constexpr int kCarriedZ = 30;
constexpr int kHintZ = 50;
/// The flap's opacity while the bag is open: unseen, but still drawn, so that the things in the slots show.
constexpr int kFlapOpen = 1;
constexpr std::size_t kBack = 0;
constexpr std::size_t kFlap = 1;

// These objects have a second picture, with the suffix _1, for while they are carried; holdUp()
// leaves the others as they are.
bool changesInTheHand(int object) {
    return object == 0 || (object >= 5 && object <= 10);
}

} // namespace

BagPacking::BagPacking()
    : Activity(10), ring_(addHintRing(*this, kRingOnBag, kHintZ)), hand_(*this, {.z = kHintZ, .visible = false}),
      arrow_(addDropArrow(*this, kAboveBag, {.z = kHintZ, .visible = false})) {
    state.WhichLevel = 3;
    arrow_->run(dipAndRise());
    addBursts();
    scheduleOnce("start", 1, [this] { ViewStart(); });
}

BagPacking::Objects BagPacking::createUseItem() {
    Objects objects{};
    for (int i = 0; i < kObjects; ++i) {
        // The index serves as picture number, stacking order and key to the checklist. The objects
        // start unavailable and stay so until openBag().
        objects.at(i) =
            addSprite(numbered("BagPack_UseTool_%d.png", i), kHomes.at(i), {.z = i, .opacity = kUnavailable});
    }
    return objects;
}

BagPacking::Bag BagPacking::createBag() {
    const Look unseen{.z = kInBagZ, .opacity = 0};
    // The third part lies one step higher, so a thing flying in at kInBagZ passes behind it.
    return {addSprite("BagPack_Bag_1.png", kBagPlace, unseen), addSprite("BagPack_Bag_2.png", kBagPlace, unseen),
            addSprite("BagPack_Bag_3.png", kBagPlace, {.z = kInBagZ + 1, .opacity = 0})};
}

BagPacking::Slots BagPacking::createSlots() {
    Slots slots{};
    for (std::size_t n = 0; n < slots.size(); ++n) {
        // The slots are children of the flap, so bag_ has to be filled first and kSlots is in the
        // flap's space. Picture 0 is replaced in pack() before a slot is shown.
        slots.at(n) = bag_[kFlap]->addSprite("BagPack_PanelItems_0.png", kSlots.at(n), {.visible = false});
    }
    return slots;
}

void BagPacking::ViewStart() {
    for (Sprite* side : bag_) {
        side->run(fadeTo(0.5, kAvailable));
    }
    for (Sprite* object : objects_) {
        object->run(sequence(tintTo(0.3, Color::grey(150)), tintTo(0.3, Color::grey(100)), tintTo(0.3, kWhite)));
    }
    checklist_.slideIn([this] { ring_->show(); });
    schedule("countdown", 1, [this] { check_Timer(); });
}

// Runs once a second from ViewStart() on. When time is up it ends the activity as failed and
// unschedules itself, so the ending is reported once.
void BagPacking::check_Timer() {
    if (countdown_.check_Timer() == Countdown::Tick::TimeUp) {
        countdown_.stop();
        hand_.dismiss();
        arrow_->hide();
        ViewComplete(false);
        unschedule("countdown");
    }
}

void BagPacking::CallIndication() {
    const Vec2 start = objects_.at(checklist_.first())->position() - Vec2{0, 15};
    // The hand turns one way from the left and the other way from the right: object 1 starts at
    // (521, 375) and turns 60, object 11 starts at (813, 441) and turns -60.
    const double turn = start.x < 600 ? 60 : -60;
    hand_.perform(start, together(moveTo(2, bag_[kBack]->position() + Vec2{0, 45}), rotateBy(2, turn)));
}

void BagPacking::onTouchesBegan(const Touch& touch) {
    if (openBag(touch.point)) {
        CallIndication();
    }
    for (int i = 0; i < kObjects; ++i) {
        Sprite* object = objects_.at(i);
        if (!canPick(object, touch.point)) {
            continue;
        }
        audio().play("common tap.mp3");
        object->setZ(kCarriedZ);
        // The first listed object under the finger is picked and ends the search. One that is not
        // listed gets a cross and the loop goes on, so a listed object overlapping it can still be
        // picked.
        if (checklist_.lists(i)) {
            pick(i);
            return;
        }
        showCross(object);
    }
}

bool BagPacking::openBag(Vec2 finger) {
    if (!canPick(bag_[kBack], finger)) {
        return false;
    }
    audio().play("common tap.mp3");
    // Once used, the back no longer passes canPick(), so the bag opens a single time and later
    // touches go straight to the objects.
    markUsed(bag_[kBack]);
    bag_[kFlap]->setOpacity(kFlapOpen);
    ring_->stopActions();
    park(ring_);
    ring_->hide();
    for (Sprite* object : objects_) {
        makeAvailable(object);
    }
    return true;
}

void BagPacking::pick(int object) {
    carried_ = object;
    hand_.sprite()->hide();
    arrow_->show();
    holdUp(object, true);
}

void BagPacking::showCross(const Sprite* object) {
    // The clock sprite doubles as a lock for 0.3 seconds, so a tap on two overlapping wrong
    // objects shows one cross, not two.
    if (countdown_.clock()->busy()) {
        return;
    }
    countdown_.clock()->run(wait(0.3));
    Sprite* cross = addSprite("BagPack_Common_Close.png", object->position(), {.z = kHintZ, .scale = 0});
    cross->run(sequence(popIn(0.3), wait(0.2), removeSelf()));
}

void BagPacking::onTouchesMoved(const Touch& touch) {
    if (!carried_) {
        return;
    }
    Sprite* object = objects_.at(*carried_);
    object->setPosition(raisedTo(kFingerFloor, touch.point) + kCarried);
    // Packing happens during the drag, as soon as the object touches the arrow. Emptying carried_
    // at that moment keeps the later release from calling putBack().
    if (object->meets(arrow_)) {
        pack(*std::exchange(carried_, std::nullopt));
    }
}

void BagPacking::pack(int object) {
    arrow_->hide();
    Sprite* item = objects_.at(object);
    item->setZ(kInBagZ);
    // Marked used at once, so the object cannot be caught again in flight and take a second slot.
    markUsed(item);
    item->setPosition(arrow_->position() + Vec2{0, 50});
    // Counted at the drop, not at the landing, so that two things in the air at once take a slot each.
    const std::size_t slot = dropped_++;
    slots_.at(slot)->setPicture(numbered("BagPack_PanelItems_%d.png", object));
    // The flight aims at the slot as the window shows it, which the squeeze draws a little toward the middle.
    const Vec2 mouth = bag_[kBack]->toWorld()(kSlots.at(slot));
    item->run(sequence(moveTo(0.5, mouth), call([this, object, slot] { land(object, slot); })));
}

void BagPacking::land(int object, std::size_t slot) {
    if (hasEnded()) {
        return; // the time ran out while it flew
    }
    Sprite* item = objects_.at(object);
    audio().play("put in dust bin.mp3");
    checklist_.tick(object);
    item->hide();
    slots_.at(slot)->show();
    praiseAt(item->position());
    // Landings are compared here, not drops: with every slot taken but one thing still flying, the
    // bag stays open until that one arrives.
    if (++packed_ == slots_.size()) {
        closeBag();
    }
}

void BagPacking::closeBag() {
    markUsed(bag_[kFlap]); // shut again
    for (Sprite* slot : slots_) {
        slot->hide();
    }
    // Opacity 0 hides the things left over and also keeps them from being picked.
    for (Sprite* object : objects_) {
        object->setOpacity(0);
    }
    checklist_.slideOut([this] {
        for (Sprite* side : bag_) {
            side->run(easeBackIn(moveBy(0.5, kBagsAway)));
        }
    });
    // Without this the countdown could still run out during the finale and report a failure after
    // the bag was packed.
    unschedule("countdown");
    endAfterFinale(1, countdown_.hasTimeLeft());
}

void BagPacking::onTouchesEnded(const Touch& /*touch*/) {
    if (const std::optional<int> object = std::exchange(carried_, std::nullopt)) {
        putBack(*object);
    }
}

void BagPacking::putBack(int object) {
    audio().play("Tool Entry & Exit 1.mp3");
    Sprite* item = objects_.at(object);
    item->setPosition(kHomes.at(object));
    // The hint comes back if the object checklist_.first() names is still in sight; land() hides
    // those already packed.
    if (objects_.at(checklist_.first())->visible()) {
        CallIndication();
    }
    arrow_->hide();
    // Undoes kCarriedZ: the index is the z the object was created with, so the pile overlaps as
    // before.
    item->setZ(object);
    holdUp(object, false);
}

void BagPacking::holdUp(int object, bool held) {
    if (changesInTheHand(object)) {
        objects_.at(object)->setPicture(numbered(held ? "BagPack_UseTool_%d_1.png" : "BagPack_UseTool_%d.png", object));
    }
}

} // namespace game
