/*
 * Moves one sprite between its home and the finger: pickUp stores the grip that carry then reads,
 * and putBack restores the picture, position and z of its place.
 */
#include "activities/food_science/popcorn/utensil.h"

namespace game {

Utensil::Utensil(Node& kitchen, Place place, const Look& look)
    : place_(std::move(place)), sprite_(kitchen.addSprite(place_.picture, place_.home, look)) {
    markUsed(sprite_);
}

void Utensil::pickUp(const Grip& grip) {
    grip_ = grip;
    if (grip.picture) {
        sprite_->setPicture(grip.picture);
    }
    sprite_->setPosition(grip.dip.value_or(sprite_->position()));
    // A utensil that dips stays at the counter's z until the first carry raises it to `grip.z`.
    sprite_->setZ(grip.dip ? kCounterZ : grip.z);
}

void Utensil::carry(Vec2 finger) const {
    sprite_->setPosition(finger + Vec2{0, grip_.lift});
    sprite_->setZ(grip_.z);
}

void Utensil::putBack() const {
    sprite_->setPicture(place_.picture);
    sprite_->setPosition(place_.home);
    sprite_->setZ(place_.z);
}

void growUp(Node* thing, Seconds delay) {
    thing->setScale({1, 0});
    thing->run(sequence(wait(delay), popIn(0.5)));
}

} // namespace game
