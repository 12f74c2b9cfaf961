/*
 * Plays each cooking step with sprites of the cooker's own while the dragged utensil is hidden or
 * sent home. The steps report back through a callback, which starts whatever comes next. Steps
 * rely on what earlier ones left behind: cover() fades what was poured in, uncover() lets the lid
 * fly off, and washUp() resets the lid and the corn for another round.
 */
#include "activities/food_science/popcorn/cooker.h"

namespace game {
namespace {

constexpr Vec2 kFoot{249, 344};
constexpr Vec2 kPouringPacket{300, 534};
constexpr Look kHidden{.z = kCounterZ, .visible = false};
constexpr OilPour::Layout kOil{.puddle = Cooker::kFloor,
                               .bottle = {300, 519},
                               .bottleZ = 22,
                               .frames = "Popcorn_oilBottol_Anim_%d.png",
                               .lastTiltFrame = 9,
                               .lastFrame = 10};

void play(Sprite* sprite, std::string_view frames, int last) {
    // Picture and opacity are reset because the sprite may have been used before: cover() leaves
    // the garlic at opacity 0.
    sprite->setPicture(numbered(frames, 1));
    sprite->setOpacity(255);
    sprite->show();
    sprite->run(animate(frames, 1, last, 0.1));
}

/// While frames stand in for a utensil, it waits unseen at home; it shows again after `absence`, and rests a second.
Action returnAfter(const Utensil& utensil, Seconds absence) {
    // These two calls act at once, while the caller is still building its sequence; only the
    // returned part is timed.
    utensil.putBack();
    utensil->setOpacity(0);
    return sequence(wait(absence), fadeTo(0, kUnavailable), wait(1));
}

} // namespace

// The front half stands at 23 and the back half at the counter's 20, so contents at 20 show behind
// the front.
Cooker::Cooker(Node& kitchen)
    : fire_(addStoveFire(kitchen, {246, 369})), pot_{kitchen.addSprite("Popcorn_Cooker_1.png", kFoot,
                                                                       standingAt(kCounterZ)),
                                                     kitchen.addSprite("Popcorn_Cooker_2.png", kFoot, standingAt(23))},
      lid_(kitchen.addSprite("Popcorn_Cooker_3.png", kMouth,
                             {.z = kCounterZ, .opacity = kUnavailable, .visible = false})),
      garlic_(kitchen.addSprite("Popcorn_Garlik_Spoon_Anim_1.png", {280, 487}, kHidden)), oil_(kitchen, kOil),
      pouringPacket_(kitchen.addSprite("Popcorn_CornPowder_1.png", kPouringPacket, kHidden)),
      kernels_(kitchen.addSprite("PopCorn_Corn_Use_Powder.png", {245, 401}, {.z = kCounterZ, .opacity = 0})),
      fallingKernels_(kitchen.addSprite("Popcorn_cornAdd_Cooker_1.png", {319, 520}, kHidden)),
      corn_(kitchen.addSprite("Popcorn_cornMaking_Anim_1.png", kMiddle, kHidden)) {}

void Cooker::growUpAfter(Seconds delay) const {
    for (Sprite* half : pot_) {
        growUp(half, delay);
    }
}

void Cooker::fillOver(const Utensil& packet) const {
    // Listed from bottom to top: each one re-enters above the last, so the puddle ends up lowest
    // and the corn highest.
    for (Sprite* content : {oil_.puddle(), pouringPacket_, kernels_, fallingKernels_, corn_}) {
        content->setZ(packet->z() + 1); // so that it arrives anew among its equals, after the packet
        content->setZ(packet->z());
    }
}

void Cooker::pourOil(const Utensil& bottle, const Then& then) {
    bottle->setPosition({309, 600});
    // The flames come up once the oil has run, just before the next step is set up.
    oil_.pour(bottle.sprite(), 0.1, [this, then] {
        fire_->show();
        then();
    });
}

void Cooker::addGarlic(const Utensil& spoon, const Then& then) {
    rattle();
    play(garlic_, "Popcorn_Garlik_Spoon_Anim_%d.png", 9);
    // One second out of sight and one of rest, so `then` runs after two seconds, well after the
    // nine frames have played.
    spoon->run(sequence(returnAfter(spoon, 1), settle(then)));
}

void Cooker::pourPacket(const Utensil& packet, const Then& then) {
    const auto pour = [this, then] {
        rattle();
        play(pouringPacket_, "Popcorn_CornPowder_%d.png", 12);
        kernels_->run(fadeTo(1, 255));
        // The wait matches the twelve frames of 0.1 s. The packet then slides off and, once
        // unseen, goes back to its place for the next round.
        pouringPacket_->run(
            sequence(wait(1.2), moveBy(0.3, {-800, 0}), vanish(), placeAt(kPouringPacket), settle(then)));
    };
    markUsed(packet.sprite());
    packet->setPosition({265, 610});
    // The packet is hidden before it is turned upright, and pouring starts only after that.
    packet->run(sequence(rotateBy(0.2, -45), vanish(), rotateTo(0, 0), call(pour)));
}

void Cooker::addKernels(const Utensil& griddle, const Then& then) {
    rattle();
    play(fallingKernels_, "Popcorn_cornAdd_Cooker_%d.png", 13);
    // The corn appears in the same callback that hides the falling kernels, so the cooker never
    // looks empty in between.
    griddle->run(sequence(returnAfter(griddle, 0.9), settle([this, then] {
                              corn_->show();
                              fallingKernels_->hide();
                              then();
                          })));
}

Action Cooker::settle(const Then& then) {
    // Three steps share this one sound. It stops before `then`, or it could silence a step that
    // `then` has just started.
    return sequence(call([this] { rattle_.stop(); }), call(then));
}

void Cooker::cover(const Utensil& lid) const {
    lid.putBack();
    lid->setOpacity(0);
    lid_->show();
    // The raw ingredients are gone after one second, which is when the corn starts its fourteen
    // frames of 0.4 s.
    for (Sprite* raw : {oil_.puddle(), kernels_, garlic_}) {
        raw->run(fadeTo(1, 0));
    }
    corn_->run(sequence(wait(1), animate("Popcorn_cornMaking_Anim_%d.png", 1, 14, 0.4)));
}

void Cooker::uncover(const Utensil& lid, const Then& then) const {
    // Above the front half at 23, so the lid passes before the glass. It lands in the utensil's
    // place with the utensil's picture, while the utensil itself stays hidden.
    lid_->setZ(25);
    lid_->run(sequence(together(hop(0.5, 50), moveTo(0.5, lid.home())), showPicture(lid->picture()), call(then)));
}

void Cooker::showLeftAfterScoop(int scoop) const {
    // Any scoop but the first shows the second picture.
    corn_->setPicture(scoop == 1 ? "Popcorn_cornMaking_Anim_15.png" : "Popcorn_cornMaking_Anim_17.png");
}

void Cooker::washUp() const {
    lid_->hide();
    // opening() is the box of this sprite, so the lid has to return to the mouth even though it is
    // hidden; otherwise the next drops would be expected at the lid's home.
    lid_->setPosition(kMouth);
    lid_->setPicture("Popcorn_Cooker_3.png");
    corn_->hide();
    corn_->setPicture("Popcorn_cornMaking_Anim_1.png");
}

} // namespace game
