/*
 * Runs a burger station as a chain of drags followed by a chain of taps. ask() stores an errand,
 * and the errand's onArrival handler sets up the next one, until layBread() goes over to offer().
 * From there addFilling() walks through the fillings to the cucumber, after which the burger can
 * be served. Serving comes back through resetStation(), which rejoins the chain at the oil because
 * the pan is already on the stove. The touch handlers pick the step from errand_, nextFilling_ and
 * readyToServe_, in that order.
 */
#include "activities/food_science/burger_view.h"

namespace game {
namespace {

constexpr Vec2 kLift{0, 40};
constexpr Vec2 kMiddleOfPan{45, 397};
constexpr Vec2 kServingSpot{509, 452};
constexpr std::size_t kServingRing = 0;

// The filling's value is used as the ring's index, so it has to stay within the five rings.
constexpr std::size_t ringOf(BurgerStack::Filling filling) {
    return static_cast<std::size_t>(filling);
}

/// The counter's item for any filling but the patty, which comes from the pan.
constexpr Ingredients::Item toppingOf(BurgerStack::Filling filling) {
    // The patty would fall into the default and come out as cucumber, so callers sort it out
    // first.
    switch (filling) {
    case BurgerStack::Filling::Spinach: return Ingredients::Item::Spinach;
    case BurgerStack::Filling::Tomato: return Ingredients::Item::Tomato;
    case BurgerStack::Filling::Cheese: return Ingredients::Item::Cheese;
    default: return Ingredients::Item::Cucumber;
    }
}

} // namespace

BurgerView::BurgerView()
    : Kitchen({.wish = "Burger_Thinking_Popup.png", .opensAfter = 2, .idleFaceEvery = 2, .blinkStagger = 0}) {
    addBursts();
    items_.ToolEntry();
}

// The four things to drag.

void BurgerView::open() {
    ask({Item::Pan, pan_.fire(), FryingPan::kPan, &BurgerView::placePan});
}

void BurgerView::placePan() {
    items_[Item::Pan]->setOpacity(0);
    praiseAt(FryingPan::kPan);
    pan_.putOnStove();
    askForOil();
}

void BurgerView::askForOil() {
    ask({Item::Oil, pan_.fire(), FryingPan::kPouring, &BurgerView::pourOil});
}

void BurgerView::pourOil() {
    // The patty is asked for in the callback, so it cannot be dragged while the oil is still being
    // poured.
    pan_.pourOil(items_[Item::Oil], [this] {
        praiseAt(pan_.oil()->position());
        ask({Item::Patty, pan_.oil(), pan_.oil()->position(), &BurgerView::fryPatty});
    });
}

void BurgerView::fryPatty() {
    items_[Item::Patty]->setOpacity(0);
    pan_.fryPatty();
    praiseAt(FryingPan::kPatty);
    ask({Item::Bread, burger_.dish(), burger_.dish()->position(), &BurgerView::layBread});
}

void BurgerView::layBread() {
    items_[Item::Bread]->setOpacity(0);
    praiseAt(burger_.dish()->position());
    burger_.layBread();
    offer(Filling::Spinach);
}

void BurgerView::ask(const Errand& errand) {
    // The errand is kept as a copy, because CallIndication() and the touch handlers read it long
    // after the caller's temporary is gone.
    errand_ = errand;
    makeAvailable(items_[errand.item]);
    CallIndication();
}

void BurgerView::CallIndication() {
    showDrag(errand_->item == Item::Pan ? kMiddleOfPan : items_[errand_->item]->position(), errand_->hintTarget);
}

// The five fillings to tap.

Sprite* BurgerView::sourceOf(Filling filling) const {
    return filling == Filling::Patty ? pan_.patty() : items_[toppingOf(filling)];
}

void BurgerView::offer(Filling filling) {
    nextFilling_ = filling;
    makeAvailable(sourceOf(filling));
    rings_.Show_Round_Indication(ringOf(filling), sourceOf(filling)->position());
}

void BurgerView::addFilling(Filling filling) {
    rings_.hide(ringOf(filling));
    Sprite* slice = burger_.sliceOf(filling);
    // The patty lies in the pan, not on the counter. Its slice takes over the pan's picture, so
    // that the two match when one replaces the other.
    if (filling == Filling::Patty) {
        slice->setPicture(pan_.patty()->picture());
        pan_.flipPattyTo(slice->position(), BurgerStack::kFlight);
    } else {
        items_.toss(toppingOf(filling), slice->position(), BurgerStack::kFlight);
    }
    burger_.expect(filling);
    // Adding one to reach the next filling needs the enum to run without gaps and to end with the
    // cucumber.
    if (filling == Filling::Cucumber) {
        offerToServe();
    } else {
        offer(static_cast<Filling>(static_cast<int>(filling) + 1));
    }
}

// The customer.

void BurgerView::offerToServe() {
    // With no next filling and readyToServe_ still false, taps do nothing here until the bubble
    // has waited a second and shrunk for half a second.
    nextFilling_.reset();
    customers_.first().bubble()->run(
        sequence(wait(1), sound("Tool Entry & Exit 1.mp3"), easeBackOut(scaleTo(0.5, 0)), call([this] {
                     readyToServe_ = true;
                     rings_.Show_Round_Indication(kServingRing, kServingSpot);
                 })));
}

void BurgerView::serveBurger() {
    // Cleared before the slide starts, so a second tap on the way cannot serve the same burger
    // twice.
    readyToServe_ = false;
    rings_.hide(kServingRing);
    burger_.slideToCustomer([this] { serve({"Burger_SetItem_8.png"}); });
}

void BurgerView::resetStation() {
    // The oil has to be back on the counter before askForOil() makes it available and points the
    // hand at it.
    items_.restock();
    burger_.clear();
    askForOil();
}

// The finger.

void BurgerView::onTouchesBegan(const Touch& touch) {
    // errand_ stays set after its item has arrived, so it is canPick() that lets later touches
    // through to the fillings and the serving ring.
    if (errand_ && canPick(items_[errand_->item], touch.point)) {
        dragging_ = true;
        hand_.dismiss();
        items_[errand_->item]->setZ(kCounterZ + 10);
    } else if (nextFilling_ && canPick(sourceOf(*nextFilling_), touch.point)) {
        addFilling(*nextFilling_);
    } else if (readyToServe_ && rings_[kServingRing]->holds(touch.point)) {
        serveBurger();
    } else {
        return;
    }
    audio().play("common tap.mp3");
}

void BurgerView::onTouchesMoved(const Touch& touch) {
    if (dragging_) {
        // The lift is added after the floor is applied: a raised point of (300, 200) puts the item
        // at (300, 240).
        items_[errand_->item]->setPosition(raisedTo(kFingerFloor, touch.point) + kLift);
    }
}

void BurgerView::onTouchesEnded(const Touch& /*touch*/) {
    // Reads and clears the flag in one go. Touches that began as a tap stop here, and a drag is
    // over before its handler runs.
    if (!std::exchange(dragging_, false)) {
        return;
    }
    // The item itself has to meet the zone, wherever the finger is. The handler may replace
    // errand_ through ask(), so nothing after the call should count on the old errand. A miss
    // shows the hand again, since picking the item up dismissed it.
    if (items_[errand_->item]->meets(errand_->zone)) {
        (this->*errand_->onArrival)();
    } else {
        items_.sendHome(errand_->item);
        CallIndication();
    }
}

} // namespace game
