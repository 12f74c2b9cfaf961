/*
 * Wets the face and dries it again, with both steps working on the same list of drops. The spray
 * turns up the opacity of drops it reaches, and the towel then hides and parks them one by one.
 * The drops' own falling loop keeps running in between, so the towel has to stop it for a drop
 * before taking that drop away.
 */
#include "activities/home/bathroom/face_wash.h"

namespace game {
namespace {

constexpr Rect kFace{{357, 473}, {350, 270}};
// Out of nineteen drops; `finish` shows the remaining four, so the child need not hunt for them.
constexpr int kDropsToSpray = 15;

} // namespace

FaceSpray::FaceSpray(Bathroom& room) : ShelfTool(room, "Brushview_PanelTool_6.png", {937, 289}) {}

void FaceSpray::onPicked(Vec2 finger) {
    tool_->setPosition(finger - Vec2{100, 50});
    tool_->setPicture("Brushview_UseTool_6_1.png");
}

void FaceSpray::onCarried(Vec2 finger) {
    // Replaces the position that `drag` has just set.
    tool_->setPosition(finger - Vec2{100, 80});
    room_.proxy->setScale(2);
    room_.proxy->setPosition(finger + Vec2{-135, 220});
    if (room_.proxy->meets(kFace)) {
        puff();
    } else {
        tool_->stopActions();
        tool_->setPicture("Brushview_UseTool_6_1.png");
    }
    for (Sprite* drop : room_.face.drops) {
        // Opacity 0 means not yet sprayed, so a drop is counted once however often the spray
        // passes over it.
        if (drop->opacity() == 0 && room_.proxy->meets(drop)) {
            drop->setOpacity(255);
            if (++sprayed_ == kDropsToSpray) {
                return finish();
            }
        }
    }
}

void FaceSpray::puff() {
    room_.sound.playEvery(0.55, "HV_spray.mp3", room_.proxy);
    // Dragging calls this again and again; without the check the loop would restart each time and
    // stay on its first picture.
    if (!tool_->busy()) {
        tool_->run(forever(showPicture("Brushview_UseTool_6_2.png"), wait(0.5),
                           showPicture("Brushview_UseTool_6_1.png"), wait(0.3)));
    }
}

void FaceSpray::finish() {
    room_.sound.stop();
    for (Sprite* drop : room_.face.drops) {
        drop->setOpacity(255);
    }
    letGo();
    putBack();
    room_.activity.praiseAt(room_.face.mouth->position());
    room_.stepDone();
}

Towel::Towel(Bathroom& room) : ShelfTool(room, "Brushview_PanelTool_5.png", {225, 178}) {}

void Towel::onPicked(Vec2 finger) {
    tool_->hide();
    inHand_->setPosition(finger + Vec2{0, 50});
}

void Towel::onCarried(Vec2 finger) {
    inHand_->setPosition(finger + Vec2{0, 55});
    room_.proxy->setScale(4);
    room_.proxy->setPosition(inHand_->position());
    const auto& drops = room_.face.drops;
    for (Sprite* drop : drops) {
        // A drop is hidden for a moment between two falls and cannot be wiped off then.
        if (drop->visible() && room_.proxy->meets(drop)) {
            room_.sound.playEvery(0.79, "HV_towel.mp3", room_.proxy);
            // Otherwise the loop would show the drop again and place it back on the face.
            drop->stopActions();
            drop->hide();
            park(drop);
        }
    }
    // Being parked is the mark of a wiped drop, so no separate count is kept.
    if (std::all_of(drops.begin(), drops.end(), isParked)) {
        room_.sound.stop();
        letGo();
        // Called by hand, because after `letGo` the lifting finger no longer triggers it.
        onDropped();
        putBack();
        room_.activity.praiseAt(room_.face.mouth->position());
        room_.stepDone();
    }
}

void Towel::onDropped() {
    park(inHand_);
    tool_->show();
}

} // namespace game
