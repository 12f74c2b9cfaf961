/*
 * Walks the lamp through the values of stage_, which decides what a press may touch, while hand_
 * tells whether the hand is free, carries a part or waits for one to come to rest. A part that
 * comes close enough to its outline snaps in during drag(), without being let go; one let go
 * elsewhere flies home. After the fifth part settle() slides the close-up out, closePopup() clears
 * its pointers, and from then on the switch toggles between Off and On.
 */
#include "activities/home/bedroom/lamp_repair.h"

namespace game {
namespace {

constexpr Vec2 kLamp{505, 420};
constexpr Vec2 kSwitch{525, 490};
constexpr Vec2 kRingOnLamp = kLamp - Vec2{35, 25};
constexpr Vec2 kBelowTheWindow{0, 2000};
constexpr int kPopupZ = 25;
constexpr int kCarriedZ = 10;
/// A part fits when its centre comes this close to its outline's, on both axes.
constexpr double kFit = 30;

struct PartPlace {
    Vec2 outline;
    Vec2 start;
};

constexpr std::array<PartPlace, 5> kParts{{
    {{308, 501}, {572, 305}},
    {{294, 518}, {738, 496}},
    {{411, 485}, {819, 325}},
    {{213, 521}, {579, 496}},
    {{305, 640}, {655, 667}},
}};

// Both sprites hang in the popup, so their boxes can be compared directly. The test is a square
// and not a circle: a gap of (30, -30) fits, a gap of (31, 0) does not.
bool fits(const Sprite* part, const Sprite* outline) {
    const Vec2 gap = part->box().centre() - outline->box().centre();
    return std::abs(gap.x) <= kFit && std::abs(gap.y) <= kFit;
}

} // namespace

LampRepair::LampRepair(Bedroom& room, std::function<void()> onFirstLight)
    : room_(room), onFirstLight_(std::move(onFirstLight)),
      lamp_(room.activity.addSprite("bedroom_Lamp_Damege.png", kLamp)),
      switch_(room.activity.addSprite("bedroom_lampSwitch_On.png", kSwitch)) {}

void LampRepair::begin() {
    stage_ = Stage::SwitchOff;
    room_.ringOn(kSwitch, 1);
}

void LampRepair::press(Vec2 finger) {
    switch (stage_) {
    case Stage::Rebuilding: return pickPart(inPopup(finger));
    case Stage::OpenUp:
        if (lamp_->holds(finger)) {
            pressLamp();
        }
        return;
    case Stage::SwitchOff:
    case Stage::Off:
    case Stage::On:
        // A switch that still pulses from the last press ignores a new one.
        if (switch_->holds(finger) && !switch_->busy()) {
            pressSwitch();
        }
        return;
    case Stage::Waiting: return;
    }
}

void LampRepair::pressSwitch() {
    audio().play("switch.mp3");
    switch_->run(Bedroom::pressPulse());
    room_.rings.Hide_Round_Indication();
    switch (stage_) {
    case Stage::SwitchOff:
        stage_ = Stage::OpenUp;
        switch_->setPicture("bedroom_lampSwitch_Off.png");
        room_.lock(0.3);
        room_.ringOn(kRingOnLamp, 0.24);
        break;
    case Stage::Off:
        stage_ = Stage::On;
        switch_->setPicture("bedroom_lampSwitch_On.png");
        lamp_->setPicture("bedroom_Lamp_On.png");
        // The callback brings in a cleaning tool, so switching the lamp off and on again must not
        // repeat it.
        if (!std::exchange(everLit_, true)) {
            onFirstLight_();
        }
        break;
    case Stage::On:
        stage_ = Stage::Off;
        switch_->setPicture("bedroom_lampSwitch_Off.png");
        lamp_->setPicture("bedroom_Lamp_Off.png");
        break;
    default: break;
    }
}

void LampRepair::pressLamp() {
    audio().play("common put.mp3");
    stage_ = Stage::Rebuilding;
    lamp_->run(Bedroom::pressPulse());
    // The stage is already Rebuilding, in which a press reads popup_->position(), but the popup
    // does not exist yet. The lock bridges this: 0.24 s until it is made and 0.5 s of slide are
    // 0.74 s, less than 0.8.
    room_.lock(0.8);
    room_.rings.Hide_Round_Indication();
    room_.activity.run(after(0.24, [this] { Create_Lamp_Popup(); }));
}

void LampRepair::Create_Lamp_Popup() {
    popup_ = room_.activity.add<Node>();
    popup_->setZ(kPopupZ);
    popup_->setPosition(kBelowTheWindow);
    popup_->run(together(sound("pop up Window open.mp3"), moveTo(0.5, {0, 0})));
    state.isPlayAreaPopupOpen = true;

    dimmer_ = popup_->addSprite("transparentblack.png", kCentre, {.visible = false});
    // Hidden during the slide of 0.5 s, since it hangs in the moving popup and would travel into
    // view with it.
    dimmer_->run(sequence(wait(0.5), appear()));
    popup_->addSprite("bedroom_popup.png", {500, 455});
    popup_->addSprite("bedroom_popup_lamp.png", {309, 334}, {.z = 1});
    for (std::size_t i = 0; i < kParts.size(); ++i) {
        const int z = static_cast<int>(i) + 1;
        Sprite* outline = popup_->addSprite(numbered("popup_lamp_sh_%d.png", z), kParts[i].outline, {.z = z});
        // A child of its outline, so that the hop and the pulse in fit() move both together.
        Sprite* fitted =
            outline->addSprite(numbered("popup_lamp_use_%d.png", z), outline->middle(), {.visible = false});
        Sprite* loose = popup_->addSprite(numbered("popup_lamp_thumb_%d.png", z), kParts[i].start, {.z = z});
        parts_.push_back({outline, fitted, loose});
    }
    // Under the lamp picture, which has z 1.
    parts_.front().outline->setZ(0);
}

void LampRepair::pickPart(Vec2 finger) {
    if (hand_ != Hand::Empty) {
        return;
    }
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        Sprite* loose = parts_[i].loose;
        if (!isParked(loose) && loose->holds(finger)) {
            audio().play("common put.mp3");
            carried_ = i;
            hand_ = Hand::Holding;
            // Noted before the part moves, as release() sends it back to this place.
            home_ = loose->position();
            loose->setPosition(finger + Vec2{0, 60});
            loose->setZ(kCarriedZ);
            return;
        }
    }
}

void LampRepair::drag(Vec2 finger) {
    if (hand_ != Hand::Holding) {
        return;
    }
    const Part& part = parts_[*carried_];
    part.loose->setPosition(inPopup(finger) + Vec2{0, 115});
    if (fits(part.loose, part.outline)) {
        fit(*carried_);
    }
}

void LampRepair::fit(std::size_t part) {
    // Busy keeps the coming release() from sending the part home, and blocks the next pick until
    // settle(). The second and the fourth part earn praise here; the fifth gets its own in
    // settle().
    hand_ = Hand::Busy;
    carried_.reset();
    park(parts_[part].loose);
    if (++fittedCount_ % 2 == 0) {
        room_.activity.Random_Vocal();
    }
    parts_[part].outline->run(sequence(hop(0.3, 30), pulse(0.2, 1.1), call([this, part] { settle(part); })));
    parts_[part].fitted->show();
}

void LampRepair::settle(std::size_t part) {
    // The outline's position counts from the popup, so the popup's own is added to get a place in
    // the room.
    room_.activity.successAt(parts_[part].outline->position() + popup_->position());
    hand_ = Hand::Empty;
    if (fittedCount_ < parts_.size()) {
        return;
    }
    room_.activity.Random_Vocal();
    // Longer than the 0.2 s of waiting and 0.5 s of slide, so touches stay out until closePopup()
    // has set the stage to Off.
    room_.lock(0.8);
    dimmer_->run(sequence(wait(0.2), vanish()));
    popup_->run(sequence(wait(0.2), sound("pop up Window close.mp3"), moveTo(0.5, kBelowTheWindow),
                         call([this] { closePopup(); }), removeSelf()));
}

void LampRepair::closePopup() {
    lamp_->setPicture("bedroom_Lamp_Off.png");
    room_.activity.successAt(lamp_->position());
    // Cleared before removeSelf() takes the node away, so no pointer to it or to its children is
    // left.
    popup_ = nullptr;
    dimmer_ = nullptr;
    parts_.clear();
    state.isPlayAreaPopupOpen = false;
    room_.ringOn(kSwitch, 0.1);
    stage_ = Stage::Off;
}

void LampRepair::release() {
    if (hand_ != Hand::Holding) {
        return;
    }
    // Busy until the part has landed: if it were caught in flight, pickPart() would note a place
    // in mid-air as its home.
    hand_ = Hand::Busy;
    const auto i = *std::exchange(carried_, std::nullopt);
    Sprite* loose = parts_[i].loose;
    loose->run(sequence(moveTo(0.5, home_), call([this, loose, z = static_cast<int>(i) + 1] {
                            loose->setZ(z);
                            hand_ = Hand::Empty;
                        })));
}

} // namespace game
