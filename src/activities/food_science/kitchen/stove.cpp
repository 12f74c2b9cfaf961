#include "activities/food_science/kitchen/stove.h"

namespace game {

Sprite* addStoveFire(Node& kitchen, Vec2 position) {
    Sprite* fire = kitchen.addSprite("Burger_Stove_Fire_1.png", position, {.z = kCounterZ, .visible = false});
    fire->run(forever(animate("Burger_Stove_Fire_%d.png", 1, 2, 0.1)));
    return fire;
}

OilPour::OilPour(Node& kitchen, const Layout& layout)
    : layout_(layout),
      puddle_(kitchen.addSprite("Burger_Bottol_Oil_Ani_1.png", layout.puddle, {.z = kCounterZ, .opacity = 0})),
      pouring_(kitchen.addSprite(numbered(layout.frames, 1), layout.bottle, {.z = layout.bottleZ, .visible = false})) {}

void OilPour::pour(Sprite* bottle, Seconds tipTime, const Then& then) {
    markUsed(bottle);
    bottle->run(sequence(rotateBy(tipTime, -95), call([this, bottle, then] {
                             // Hidden first, so that nobody sees the bottle jump upright.
                             bottle->setOpacity(0);
                             bottle->setRotation(0);
                             start(then);
                         })));
}

void OilPour::start(const Then& then) {
    gurgle_.loop("liquid Drop.mp3");
    pouring_->show();
    pouring_->run(animate(layout_.frames, 1, layout_.lastTiltFrame, 0.1));
    pouring_->run(sequence(wait(0.6), forever(animate(layout_.frames, layout_.lastFrame - 2, layout_.lastFrame, 0.1))));
    puddle_->setPicture("Burger_Bottol_Oil_Ani_1.png");
    // 0.6 s of waiting, 0.2 s of fading and six frames of 0.3 s make 2.6 s. stop() comes before
    // the caller's next step.
    puddle_->run(sequence(wait(0.6), fadeTo(0.2, 255), animate("Burger_Bottol_Oil_Ani_%d.png", 1, 6, 0.3),
                          call([this] { stop(); }), call(then)));
}

void OilPour::stop() {
    gurgle_.stop();
    // Ends the endless loop of the last frames. It must precede the slide below, which it would
    // otherwise cancel too.
    pouring_->stopActions();
    pouring_->setPicture(numbered(layout_.frames, 1));
    pouring_->run(sequence(moveBy(0.5, {-800, 0}), vanish(), placeAt(layout_.bottle)));
}

} // namespace game
