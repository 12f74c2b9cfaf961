/*
 * Takes the night clothes off the child: a garment is picked up, dragged to the arrow above the
 * basket and tossed in, or flies back if it is let go early. The constructor dresses the child and
 * parks the basket off stage, begin() slides it in, and from then on press(), drag() and release()
 * hand one garment along through held_. A garment leaves garments_ only in land(), so the last
 * landing sends the basket away and then calls onDone_.
 */
#include "activities/home/dressing/night_clothes.h"

namespace game {

// Garment keeps a pointer to its Cut and CallIndication() compares addresses, so a Cut has to be a
// lasting object, not a temporary.
struct NightClothes::Cut {
    const char* worn;
    const char* loose;
    Vec2 place;
    int z;
    // Falls back on the place above: the trousers return to {600, 398}, while the slippers
    // override it and come back 11 higher, at {598, 199}.
    Vec2 placeAfterMiss = place;
    int zAfterMiss = 0;
    double tossHeight = 100;
};

namespace {

using Cut = NightClothes::Cut;

constexpr Cut shirtAt(Vec2 place) {
    return {.worn = "DP_Char_%d_Use_Night_Shirt.png",
            .loose = "DP_Char_%d_Night_Shirt.png",
            .place = place,
            .z = 2,
            .zAfterMiss = 2,
            .tossHeight = 50};
}

constexpr Cut kPyjamaTop = shirtAt({599, 482});
constexpr Cut kNightdress = shirtAt({600, 426});
constexpr Cut kPyjamaTrousers{
    .worn = "DP_Char_%d_Use_Night_Pent.png", .loose = "DP_Char_%d_Night_Pent.png", .place = {600, 398}, .z = 1};
constexpr Cut kSlippers{.worn = "DP_Char_%d_Use_Night_Shoes.png",
                        .loose = "DP_Char_%d_Use_Night_Shoes.png",
                        .place = {598, 188},
                        .z = 0,
                        .placeAfterMiss = {598, 199}};

constexpr Vec2 kBasket{120, 228};
constexpr Vec2 kAboveBasket{126, 339};
constexpr int kBasketBackZ = 1;
// Between the basket's back at 1 and its front at 3, so that a tossed garment drops in behind the
// front.
constexpr int kInBasketZ = 2;
constexpr int kBasketFrontZ = 3;
constexpr int kCarriedZ = 3;

bool wearsPyjamas(int child) {
    return child <= 2;
}

} // namespace

NightClothes::NightClothes(DressingRoom& room, std::function<void()> onDone) : room_(room), onDone_(std::move(onDone)) {
    if (wearsPyjamas(state.WhichCharacter)) {
        wear(kPyjamaTop);
        wear(kPyjamaTrousers);
    } else {
        wear(kNightdress);
    }
    // Added last, so that front() is the slippers only once nothing else is left. CallIndication()
    // relies on this to choose its starting point.
    wear(kSlippers);

    const Vec2 wings = kBasket - Vec2{500, 0};
    basket_ = {room.activity.addSprite("DP_Basket_1.png", wings, {.z = kBasketBackZ}),
               room.activity.addSprite("DP_Basket_2.png", wings, {.z = kBasketFrontZ})};
    arrow_ = addDropArrow(room.activity, {122, 341}, {.z = 30, .rotation = -5, .visible = false});
    // One second down while shrinking, then back in no time. The jump undoes the full 30, or the
    // arrow would sink further with each round.
    arrow_->run(forever(together(moveBy(1, {0, -30}), scaleTo(1, 0.85)), moveBy(0, {0, 30}), scaleTo(0, 1)));
}

void NightClothes::wear(const Cut& cut) {
    garments_.push_back({&cut, room_.activity.addSprite(DressingRoom::own(cut.worn), cut.place,
                                                        {.z = cut.z, .opacity = kUnavailable})});
}

void NightClothes::begin() {
    for (Sprite* side : basket_) {
        side->run(easeBackOut(moveTo(0.3, kBasket)));
    }
    room_.background->run(after(0.5, [this] {
        CallIndication();
        for (const Garment& garment : garments_) {
            makeAvailable(garment.sprite);
        }
    }));
}

void NightClothes::CallIndication() {
    if (garments_.front().cut == &kSlippers) {
        room_.showTheWay({636, 184}, kBasket + Vec2{0, 30});
    } else {
        room_.showTheWay({600, 448}, kBasket);
        room_.hand.sprite()->setPosition({601, 448}); // for its first round only
    }
}

void NightClothes::press(Vec2 finger) {
    for (const Garment& garment : garments_) {
        if (canPick(garment.sprite, finger)) {
            held_ = garment;
            markUsed(garment.sprite);
            garment.sprite->setPicture(DressingRoom::own(garment.cut->loose));
            garment.sprite->setZ(kCarriedZ);
            audio().play("common tap.mp3");
            room_.hand.dismiss();
            arrow_->show();
            return;
        }
    }
}

void NightClothes::drag(Vec2 finger) {
    if (!held_) {
        return;
    }
    held_->sprite->setPosition(finger + Vec2{0, 50});
    if (held_->sprite->meets(arrow_)) {
        // Toss first, reset after: the argument refers into held_. Once held_ is empty, the
        // release() that follows does nothing.
        tossIntoBasket(*held_);
        held_.reset();
    }
}

void NightClothes::release() {
    if (!held_) {
        return;
    }
    // Copied out, because reset() ends the held Garment while the flight back still needs both
    // pointers.
    const auto [cut, sprite] = *held_;
    held_.reset();
    audio().play("Tool Entry & Exit 1.mp3");
    sprite->setZ(cut->zAfterMiss);
    sprite->run(sequence(moveTo(0.2, cut->placeAfterMiss), showPicture(DressingRoom::own(cut->worn)),
                         call([this, worn = sprite] {
                             makeAvailable(worn);
                             CallIndication();
                             arrow_->hide();
                         })));
}

void NightClothes::tossIntoBasket(const Garment& garment) {
    room_.child.face().Expression(Mood::Smile);
    audio().play("put in dust bin.mp3");
    arrow_->hide();

    Sprite* sprite = garment.sprite;
    sprite->setZ(kInBasketZ);
    sprite->setPosition(kAboveBasket);
    sprite->run(spin(0.3));
    // The moveBy takes the garment from y 339 down to 289 during the hop. The callback captures
    // the sprite and not `garment`, which refers to held_ and is gone by then.
    sprite->run(sequence(together(hop(0.5, garment.cut->tossHeight), moveBy(0.5, {0, -50})),
                         call([this, sprite] { land(sprite); })));
}

void NightClothes::land(Sprite* garment) {
    garment->stopActions();
    garment->hide();
    park(garment);
    // Must come before the empty() test and before CallIndication(), which reads front().
    std::erase_if(garments_, [garment](const Garment& each) { return each.sprite == garment; });
    room_.activity.praiseAt(kBasket);
    garments_.empty() ? DustbinOutside() : CallIndication();
}

void NightClothes::DustbinOutside() {
    for (Sprite* side : basket_) {
        side->run(easeBackIn(moveBy(0.5, {-800, 0})));
    }
    // As long as the basket's slide, so the second half starts when the basket is gone.
    room_.background->run(after(0.5, onDone_));
}

} // namespace game
