/*
 * Dresses the child from a wardrobe whose garments become available in stages. pieces_ holds what
 * is still to be put on, in the order of the hints, so the hand points at its front. Dragging a
 * thumbnail onto its target swaps it for the worn picture that waits hidden on the child; letting
 * go earlier sends it home. Shirt, bottoms and blazer are open from the start, the tie needs the
 * shirt, the socks need the open door, the shoes need the socks, and the shoes end the scene.
 */
#include "activities/home/dressing/day_clothes.h"

namespace game {

// One kind of garment. It is recognised by its address, as in `piece.cut == &kShoes`, so a copy
// would not count as the same. Some defaults build on members declared above them: the shirt sets
// z to 1 and so returns to 1 after a miss, while the tie starts at 0 and asks for 2.
struct DayClothes::Cut {
    const char* thumb;
    const char* carried = thumb;
    Vec2 home;
    int z = 0;
    int zAfterMiss = z;
    double lift = 50; ///< above the finger
    Rect target;
    std::optional<Vec2> spark{}; ///< on the middle of the worn picture, unless given
    Vec2 hintFrom = home;
    Vec2 hintTo;
};

namespace {

using Cut = DayClothes::Cut;
using Garment = StandingChild::Garment;

constexpr Vec2 kDoor{174, 383};
constexpr Rect kChest{{567, 491}, {70, 50}};
constexpr Rect kFeet{{558, 176}, {100, 50}};
constexpr int kCarriedZ = 3;
constexpr int kAria = 4;

constexpr Cut kShirt{.thumb = "DP_Char_%d_Shirt_Thumb.png",
                     .carried = "DP_Char_%d_Shirt_Thumb_Move.png",
                     .home = {342, 630},
                     .z = 1,
                     .lift = 80,
                     .target = kChest,
                     .hintTo = {599, 498}};
constexpr Cut kTrousers{.thumb = "DP_Char_%d_Pent_Thumbs.png",
                        .carried = "DP_Char_%d_Pent_Thumbs_Move.png",
                        .home = {232, 641},
                        .lift = 60,
                        .target = {{554, 365}, {90, 80}},
                        .hintTo = {603, 358}};
constexpr Cut kBlazer{.thumb = "DP_Char_2_Coat.png",
                      .carried = "DP_Char_2_Coat_Move.png",
                      .home = {408, 627},
                      .z = 2,
                      .lift = 70,
                      .target = kChest,
                      .hintTo = {599, 498}};
constexpr Cut kTie{.thumb = "DP_Char_%d_Panel_Ribbon.png",
                   .home = {244, 472},
                   .zAfterMiss = 2,
                   .target = {{574, 513}, {60, 60}},
                   .spark = Vec2{602, 564},
                   .hintFrom = {244, 442},
                   .hintTo = {599, 498}};
constexpr Cut kSocks{.thumb = "DP_Char_%d_Panel_Socks.png",
                     .home = {80, 381},
                     .zAfterMiss = kCarriedZ,
                     .target = kFeet,
                     .spark = Vec2{599, 228},
                     .hintFrom = {81, 370},
                     .hintTo = {599, 194}};
constexpr Cut kShoes{.thumb = "DP_Char_%d_Panel_Shoes.png",
                     .home = {244, 400},
                     .zAfterMiss = kCarriedZ,
                     .target = kFeet,
                     .spark = Vec2{599, 228},
                     .hintFrom = {244, 389},
                     .hintTo = {599, 194}};

/// Null if the child owns none.
Sprite* addHidden(const StandingChild& child, Garment garment) {
    Sprite* worn = child.addGarment(garment);
    if (worn) {
        worn->hide();
    }
    return worn;
}

} // namespace

DayClothes::DayClothes(DressingRoom& room) : room_(room) {
    Sprite* shirt = addHidden(room.child, Garment::Shirt);
    Sprite* trousers = addHidden(room.child, Garment::Trousers);
    Sprite* tie = addHidden(room.child, Garment::Tie);
    Sprite* coat = addHidden(room.child, Garment::Coat);
    if (state.WhichCharacter == kAria) {
        shirt->setZ(2); // her blouse hangs over her skirt
    }

    // The wardrobe is stocked from the back: the socks and the shoes behind the door, then the door, then what hangs
    // in front of it. The hand asks for them in another order.
    Sprite* wornSocks = addHidden(room.child, Garment::Socks);
    Sprite* wornShoes = addHidden(room.child, Garment::Shoes);
    const auto shoes = stock(kShoes, wornShoes);
    const auto socks = stock(kSocks, wornSocks);
    door_ = room.activity.addSprite("DP_Door_Close.png", kDoor, {.opacity = kUnavailable});
    const auto ribbon = stock(kTie, tie);
    const auto bottoms = stock(kTrousers, trousers ? trousers : coat); // Emma's pinafore is all the bottoms she has
    const auto top = stock(kShirt, shirt);
    // The coat is a blazer only for a child with trousers. Without them it has already been
    // stocked as the bottoms, and stocking it here too would offer the same worn picture twice.
    const auto blazer = stock(kBlazer, trousers ? coat : nullptr);
    // This order is the order of the hints. Garments the child does not own drop out.
    for (const auto& piece : {top, bottoms, blazer, ribbon, socks, shoes}) {
        if (piece) {
            pieces_.push_back(*piece);
        }
    }
    doorRing_ = addHintRing(room.activity, kDoor, 30);
}

std::optional<DayClothes::Piece> DayClothes::stock(const Cut& cut, Sprite* worn) const {
    if (!worn) {
        return std::nullopt;
    }
    return Piece{
        &cut, room_.activity.addSprite(DressingRoom::own(cut.thumb), cut.home, {.z = cut.z, .opacity = kUnavailable}),
        worn};
}

void DayClothes::offer(const Cut& cut) {
    // Finds nothing for a garment the child does not own, so begin() can offer the blazer without
    // asking first.
    for (const Piece& piece : pieces_) {
        if (piece.cut == &cut) {
            makeAvailable(piece.thumb);
        }
    }
}

void DayClothes::begin() {
    offer(kShirt);
    offer(kTrousers);
    offer(kBlazer);
    CallIndication();
}

void DayClothes::CallIndication() {
    // Needs at least one piece left. The shoes come last, and putOn() then goes to finish()
    // instead of coming here.
    const Cut& next = *pieces_.front().cut;
    room_.showTheWay(next.hintFrom, next.hintTo);
}

void DayClothes::press(Vec2 finger) {
    // Where pictures overlap, the piece nearer the front of the list wins, and the door is tried
    // after the pieces.
    for (const Piece& piece : pieces_) {
        if (canPick(piece.thumb, finger)) {
            // A copy, which outlives the entry in pieces_: putOn() gets a reference to it and goes
            // on using it after erasing that entry.
            held_ = piece;
            piece.thumb->setPicture(DressingRoom::own(piece.cut->carried));
            piece.thumb->setZ(kCarriedZ);
            audio().play("common tap.mp3");
            room_.hand.dismiss();
            return;
        }
    }
    if (canPick(door_, finger)) {
        openDoor();
    }
}

void DayClothes::drag(Vec2 finger) {
    if (!held_) {
        return;
    }
    // With its lift of 80 the shirt hangs at y 480 for a finger at 400. It goes on as soon as it
    // meets the target; held_ is then empty, so the rest of the drag and the release do nothing.
    held_->thumb->setPosition(finger + Vec2{0, held_->cut->lift});
    if (held_->thumb->meets(held_->cut->target)) {
        putOn(*held_);
        held_.reset();
    }
}

void DayClothes::release() {
    if (!held_) {
        return;
    }
    held_->thumb->setPicture(DressingRoom::own(held_->cut->thumb));
    held_->thumb->setPosition(held_->cut->home);
    held_->thumb->setZ(held_->cut->zAfterMiss);
    held_.reset();
    audio().play("Tool Entry & Exit 1.mp3");
    // The hint shows the front piece, which need not be the one just dropped: after a missed
    // blazer it still shows the shirt if that is waiting.
    CallIndication();
}

void DayClothes::putOn(const Piece& piece) {
    // Leaves the list along with its thumbnail, so press() cannot try a picture that has been
    // removed, and the next piece moves up for the hint.
    std::erase_if(pieces_, [&piece](const Piece& each) { return each.cut == piece.cut; });
    piece.thumb->removeFromParent();
    piece.worn->show();
    // The tie brings its own place, {602, 564}; the shirt brings none, so its praise appears at
    // the worn picture.
    room_.activity.praiseAt(piece.cut->spark.value_or(piece.worn->position()));
    room_.child.face().Expression(piece.cut == &kShoes ? Mood::BigSmile : Mood::Smile);

    if (piece.cut == &kShoes) {
        finish();
    } else if (piece.cut == &kSocks) {
        offer(kShoes);
        CallIndication();
    } else {
        piece.worn->run(sequence(easeBackIn(scaleTo(0.2, 1.05)), scaleTo(0.1, 1)));
        if (piece.cut == &kShirt) {
            offer(kTie);
        }
        CheckForDressIndication();
    }
}

void DayClothes::CheckForDressIndication() {
    // Socks at the front mean that whatever the child owns of shirt, bottoms, blazer and tie is
    // on, in whichever order it came. The door takes a finger once its ring has appeared, half a
    // second later.
    if (pieces_.front().cut == &kSocks) {
        doorRing_->run(sequence(wait(0.5), appear(), call([this] { makeAvailable(door_); })));
    } else {
        CallIndication();
    }
}

void DayClothes::openDoor() {
    audio().play("fridge_Door.mp3");
    doorRing_->hide();
    // The door opens once. The shoes behind it stay out of reach until putOn() has dealt with the
    // socks.
    markUsed(door_);
    door_->setPicture("DP_Door_Open.png");
    offer(kSocks);
    CallIndication();
}

void DayClothes::finish() {
    // The callbacks hold the activity and not this object. The finale comes after one second and
    // ViewComplete() after two.
    Activity* activity = &room_.activity;
    door_->setPicture("DP_Door_Close.png");
    door_->run(
        sequence(after(1, [activity] { activity->finale(); }), after(1, [activity] { activity->ViewComplete(); })));
}

} // namespace game
