/*
 * Builds the box from layered pictures and changes them as it is filled, seasoned, painted and
 * handed over. The layers all hang from `back_`, so moving or scaling that one sprite takes the
 * whole box along.
 */
#include "activities/food_science/popcorn/popcorn_box.h"

#include "activities/food_science/popcorn/utensil.h"

namespace game {
namespace {

constexpr Vec2 kInside{105, 114};
constexpr int kOpacityPerShake = 50;

} // namespace

// `back_` must stay the first member, since the others are added to it while they are initialised.
PopcornBox::PopcornBox(Node& kitchen)
    : back_(kitchen.addSprite("Popcorn_Use_Box_Back_1.png", kHome, standingAt(kCounterZ))),
      heap_(back_->addSprite("Popcorn_Full.png", kInside, {.visible = false})),
      scoops_{back_->addSprite("Popcorn_Use_1.png", kInside, {.visible = false}),
              back_->addSprite("Popcorn_Use_2.png", kInside, {.visible = false})},
      topping_(back_->addSprite("Popcorn_UseFlavor_1.png", kInside, {.opacity = 0})),
      front_(back_->addSprite("Popcorn_Use_Box_Front_1.png", back_->middle(), {.z = 1})),
      shadow_(back_->addSprite("PopCornBox_Shadow.png", back_->middle(), {.z = -1})) {}

void PopcornBox::growUpAfter(Seconds delay) const {
    growUp(back_, delay);
}

void PopcornBox::heapUp() const {
    for (Sprite* scoop : scoops_) {
        scoop->hide();
    }
    heap_->show();
}

void PopcornBox::season(int flavour) const {
    topping_->setPicture(numbered("Popcorn_UseFlavor_%d.png", flavour));
    // From 0, three shakes give 50, 100 and 150, so the topping stays translucent; replace sets it
    // to 0 again.
    topping_->setOpacity(topping_->opacity() + kOpacityPerShake);
}

void PopcornBox::paint(int colour) const {
    front_->setPicture(numbered("Popcorn_Use_Box_Front_%d.png", colour));
    back_->setPicture(numbered("Popcorn_Use_Box_Back_%d.png", colour));
}

void PopcornBox::slideToCustomer(const Then& then) const {
    shadow_->run(fadeTo(0.5, 0));
    back_->run(sequence(together(scaleTo(0.5, 0.7), moveBy(0.5, {50, 85})), vanish(), call(then)));
}

void PopcornBox::replace() const {
    back_->arrange(kHome, standingAt(kCounterZ));
    paint(1);
    // The scoops need no hiding here, as heapUp did that when it showed the heap.
    heap_->hide();
    topping_->setOpacity(0);
    shadow_->stopActions(); // its fade ends in this same frame
    shadow_->setOpacity(255);
}

} // namespace game
