/*
 * Builds the burger from slices that are all made at the start and merely shown or hidden.
 * Fillings have fixed spots, and only the top bun climbs as they arrive. clear() undoes the lifts
 * and the slide, ready for the next burger.
 */
#include "activities/food_science/burger/burger_stack.h"

namespace game {
namespace {

// In the order of slices_. The last spot is the top bun's on an empty burger, which is why it is
// lower than the fillings before it.
constexpr std::array<Vec2, 7> kSpots{
    {{514, 415}, {514, 427}, {518, 443}, {514, 459}, {515, 463}, {515, 476}, {513, 445}}};

} // namespace

BurgerStack::BurgerStack(Activity& kitchen)
    : kitchen_(kitchen), layer_(kitchen.addLayer(kCounterZ)),
      dish_(layer_->addSprite("Burger_Move_Dish.png", {513, 408})) {
    int number = 0;
    for (const Vec2 spot : kSpots) {
        slices_.push_back(layer_->addSprite(numbered("Burger_SetItem_%d.png", ++number), spot,
                                            {.opacity = kUnavailable, .visible = false}));
    }
}

void BurgerStack::layBread() const {
    slices_.front()->show();
    slices_.back()->show();
}

void BurgerStack::expect(Filling filling) {
    Sprite* slice = sliceOf(filling);
    // A slice 50 high lifts the bun by 10, a patty of that height by 12.5.
    const double lift = slice->size().y / (filling == Filling::Patty ? 4 : 5);
    slice->run(sequence(wait(kFlight), appear(), sound("common put.mp3"), call([this, slice, lift] {
                            kitchen_.praiseAt(slice->position());
                            Sprite* topBun = slices_.back();
                            // Added to where the bun is now, so the lifts pile up in whatever
                            // order fillings come.
                            topBun->setPosition(topBun->position() + Vec2{0, lift});
                        })));
}

void BurgerStack::slideToCustomer(const Then& then) const {
    layer_->run(sequence(together(scaleTo(0.5, 0.6), moveBy(0.5, {30, 65})), call(then)));
}

void BurgerStack::clear() const {
    layer_->setScale(1);
    layer_->setPosition({});
    for (Sprite* slice : slices_) {
        slice->hide();
    }
    slices_.back()->setPosition(kSpots.back());
}

} // namespace game
