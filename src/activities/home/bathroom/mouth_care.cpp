/*
 * Rinses the mouth and then cleans the tongue. Each tool is carried until the proxy, set off from
 * the finger, meets its target; from there timed actions take over and lead to `stepDone`. The
 * glass ends its step after the spitting, while the cleaner first goes through the basin's rinse
 * and flies home. Both show the mouth while they work and hide it again before the step ends.
 */
#include "activities/home/bathroom/mouth_care.h"

#include "activities/common/rubbing.h"

namespace game {

Glass::Glass(Bathroom& room) : ShelfTool(room, "Brushview_PanelTool_3.png", {803, 309}, 2) {}

void Glass::onPicked(Vec2 /*finger*/) {
    room_.ring->setPosition(room_.face.foam->position());
    room_.ring->show();
    tool_->setPicture("BrushView_UseTool_3.png");
}

void Glass::onCarried(Vec2 finger) {
    room_.proxy->setPosition(finger + Vec2{50, 175});
    // The hint ring is itself the target, so moving it would also move the place where drinking
    // starts.
    if (room_.proxy->meets(room_.ring)) {
        drink();
    }
}

void Glass::onDropped() {
    room_.ring->hide();
}

void Glass::drink() {
    room_.sound.loop("drink.mp3");
    room_.bubbles->stop();
    park(room_.proxy);
    // `onDropped` will not do this, since `letGo` below ends the hold.
    room_.ring->hide();
    room_.face.showMouth("Brushview_Char%d_Water_Drink.png");
    room_.face.foam->hide();
    letGo();
    tool_->setPosition({473, 238});
    tool_->run(forever(wait(0.1), showPicture("BrushView_UseTool_3_1.png"), wait(0.1),
                       showPicture("BrushView_UseTool_3_2.png")));
    // Runs beside the endless picture loop above, which `putBack` stops once the four seconds are
    // over.
    tool_->run(after(4, [this] { spitOut(); }));
}

void Glass::spitOut() {
    room_.face.showMouth("Brushview_Char%d_Water_Throw.png");
    room_.sound.stop();
    putBack();
    room_.activity.praiseAt(room_.face.mouth->position());
    // Lifts the basin's front to 2, above the spit at 1, so the stream falls behind it into the
    // bowl.
    room_.basin.settle();
    room_.face.spit->run(sequence(appear(), wait(0.2), animate("BrushView_WaterThrow_%d.png", 1, 19, 0.05), vanish(),
                                  showPicture("BrushView_WaterThrow_1.png"), call([this] {
                                      room_.face.mouth->hide();
                                      room_.stepDone();
                                  })));
}

TongueCleaner::TongueCleaner(Bathroom& room)
    : ShelfTool(room, "Brushview_PanelTool_4.png", {99, 203}),
      dirt_(tool_->addSprite("BrushView_UseTool_4_1.png", tool_->middle() + Vec2{0, 10}, {.opacity = 0})) {
    addStand("Brushview_Tongue_Back_Part.png", {99, 350}, "Brushview_Tongue_Stand.png", {99, 350});
}

// There is no `onDropped` here: if the cleaner is dropped early, the mouth stays open and the dirt
// keeps what has been rubbed off so far.
void TongueCleaner::onPicked(Vec2 /*finger*/) {
    room_.face.showMouth("Brushview_Char%d_Taunge.png");
    room_.face.tongueDirt->show();
    room_.ring->setPosition(room_.face.tongueDirt->position());
    room_.ring->show();
}

void TongueCleaner::onCarried(Vec2 finger) {
    room_.proxy->setPosition(finger + Vec2{0, 150});
    if (!room_.proxy->meets(room_.face.tongueDirt)) {
        return;
    }
    room_.sound.playEvery(1.07, "Powder drag.mp3", room_.proxy);
    room_.ring->hide();
    const bool clean = rubAway(room_.face.tongueDirt, 1);
    // What leaves the tongue shows up on the cleaner: with the tongue's dirt down to 200, the
    // cleaner's is at 55. It has to follow the rubbing to use the new value.
    dirt_->setOpacity(255 - room_.face.tongueDirt->opacity());
    if (clean) {
        goToTheTap();
    }
}

void TongueCleaner::goToTheTap() {
    room_.sound.stop();
    letGo();
    room_.face.mouth->hide();
    room_.activity.praiseAt(room_.face.mouth->position());
    room_.basin.receive(tool_);
    // The rinse is requested when the cleaner has arrived, 0.8 s later, so the knob is not offered
    // while it is still flying.
    tool_->run(sequence(wait(0.3), together(moveTo(0.5, {720, 400}), rotateBy(0.5, -125)),
                        call([this] { room_.basin.rinse(dirt_, [this] { flyHome(); }); })));
}

void TongueCleaner::flyHome() {
    // Turning to 0 undoes the -125 degrees from the way to the tap, and the move ends at the place
    // on the shelf, so `putBack` is not needed.
    tool_->run(sequence(wait(0.3), moveBy(0.2, {0, 50}), together(easeBackIn(moveTo(0.5, home_)), rotateTo(0.5, 0)),
                        call([this] {
                            room_.activity.successAt(home_);
                            // Waits until the cleaner has left the bowl, since it lay between the
                            // basin's back and its raised front.
                            room_.basin.settle();
                            room_.stepDone();
                        })));
}

} // namespace game
