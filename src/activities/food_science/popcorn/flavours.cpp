/*
 * Stands six bottles in two rows on the counter, lets one be lifted and shaken over the box, and
 * sends it home. pickUp stores the number of the lifted bottle in `flavour_`, which putBack and
 * shakeOver then read, so a successful pickUp must come before either. The number counts from 1:
 * it names the pictures and, less one, indexes both the bottles and their shadows.
 */
#include "activities/food_science/popcorn/flavours.h"

namespace game {
namespace {

constexpr int kFlavourCount = 6;
// The back row first, then the front row; pickUp and tidyUp both rely on this order.
constexpr std::array<Vec2, kFlavourCount> kHomes{
    {{689, 355}, {773, 380}, {871, 383}, {732, 297}, {824, 323}, {906, 317}}};
constexpr Vec2 kShake{-30, -30};

} // namespace

Flavours::Flavours(Node& kitchen) : kitchen_(kitchen) {
    int flavour = 0;
    for (const Vec2 home : kHomes) {
        // A bottle that is put back gets `kCounterZ + 1`, one above the `kCounterZ` it starts
        // with; tidyUp levels them again.
        const Utensil::Place place{numbered("Popcorn_Panel_FlavorBottol_%d.png", ++flavour), home, kCounterZ + 1};
        const Utensil& bottle = bottles_.emplace_back(kitchen, place, standingAt(kCounterZ));
        shadows_.push_back(
            bottle->addSprite("Popcorn_Panel_FlavorBottol_Shadow.png", bottle->middle() - Vec2{25, 0}, {.z = -10}));
    }
}

void Flavours::growUpAfter(Seconds delay) const {
    for (const Utensil& bottle : bottles_) {
        growUp(bottle.sprite(), delay);
    }
}

void Flavours::offer() const {
    for (const Utensil& bottle : bottles_) {
        makeAvailable(bottle.sprite());
    }
}

Vec2 Flavours::anyBottle() {
    return kHomes.at(randomInt(1, kFlavourCount) - 1);
}

Utensil* Flavours::pickUp(Vec2 finger) {
    // From the last to the first, so that the front row wins where two bottles overlap.
    for (int flavour = kFlavourCount; flavour >= 1; --flavour) {
        if (Utensil& bottle = bottles_.at(flavour - 1); canPick(bottle.sprite(), finger)) {
            flavour_ = flavour;
            chosenShadow()->hide();
            bottle.pickUp({.z = 30, .lift = 0});
            return &bottle;
        }
    }
    return nullptr;
}

void Flavours::putBack() const {
    chosen().putBack();
    chosenShadow()->show();
}

void Flavours::shakeOver(const PopcornBox& box, const Then& then) {
    for (const Utensil& bottle : bottles_) {
        markUsed(bottle.sprite());
    }
    // A separate sprite does the shaking while the real bottle waits hidden: three shakes of 0.3 +
    // 0.3 seconds take 1.8, which is when the bottle reappears in the same spot.
    kitchen_.addSprite(numbered("PopCorn_Use_FlavourBottol_%d_1.png", flavour_), kShaking, {.z = kCounterZ})
        ->run(sequence(repeat(3, shake(box)), removeSelf()));

    const Utensil& bottle = chosen();
    bottle->hide();
    bottle->setPosition(kShaking);
    bottle->setRotation(-95);
    bottle->run(sequence(after(1.8, [this] { sprinkle_.stop(); }), appear(), rotateBy(0.3, 95),
                         moveTo(0.2, bottle.home()), call([this] { tidyUp(); }), call(then)));
}

Action Flavours::shake(const PopcornBox& box) {
    // Runs after this method has returned, so the box must outlive the shaking.
    const auto sprinkle = [this, &box] {
        sprinkle_.play("salt.mp3");
        box.season(flavour_);
    };
    return sequence(moveBy(0.3, kShake), call(sprinkle),
                    showPicture(numbered("PopCorn_Use_FlavourBottol_%d_2.png", flavour_)), moveBy(0.3, -kShake),
                    showPicture(numbered("PopCorn_Use_FlavourBottol_%d_1.png", flavour_)));
}

void Flavours::tidyUp() const {
    chosenShadow()->show();
    for (const Utensil& bottle : bottles_) {
        bottle->setZ(kCounterZ + 1); // they all arrive anew, so that the front row is in front again
        bottle->setZ(kCounterZ);
    }
}

} // namespace game
