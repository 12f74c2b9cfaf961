/*
 * Takes the ceiling fan through its repair by opening one touch target after another: switch, fan,
 * cloth, wires, and the switch again. Touches in the room depend on whether a sprite is available,
 * touches in the close-up also on popup_, wiped_, clothHeld_ and heldWire_. The wiping and the
 * plugging in happen in drag(), while the finger moves; release() just lets go. The last wire
 * closes the close-up and wakes the switch, whose second press calls onSpinning_.
 */
#include "activities/home/bedroom/fan_repair.h"

namespace game {
namespace {

constexpr Vec2 kFan{735, 748};
constexpr Vec2 kSwitch{592, 530};
constexpr Vec2 kCloth{766, 383};
constexpr Vec2 kClothWings{800, 0};
constexpr Vec2 kPopupFan{363, 479};
constexpr int kPopupZ = 25;
constexpr int kFingerZ = 50;
constexpr std::array<Vec2, 3> kWires{{{477, 555}, {511, 548}, {529, 534}}};
constexpr std::array<Vec2, 3> kHandles{{{561, 595}, {550, 552}, {654, 549}}};
constexpr std::array<Vec2, 3> kSockets{{{475, 560}, {473, 479}, {554, 480}}};
/// The hand gives up its hint after so many moves of the cloth.
constexpr int kHandPatience = 20;

Action fadeInSoon() {
    return sequence(wait(0.5), fadeTo(0.5, 255));
}

} // namespace

FanRepair::FanRepair(Bedroom& room, std::function<void()> onSpinning)
    : room_(room), onSpinning_(std::move(onSpinning)),
      fan_(room.activity.addSprite("bedroom_fan_ani1.png", kFan, {.z = 1, .opacity = kUnavailable})),
      fanDust_(fan_->addSprite("bedroom_fan_dust.png", fan_->middle())),
      fanWire_(room.activity.addSprite("bedroom_fan_wire.png", {740, 735})),
      switch_(room.activity.addSprite("bedroom_lampSwitch_On.png", kSwitch, {.opacity = kUnavailable})) {}

void FanRepair::begin() {
    makeAvailable(switch_);
    room_.ringOn(kSwitch, 0.1);
}

void FanRepair::press(Vec2 finger) {
    if (canPick(switch_, finger)) {
        pressSwitch();
    }
    if (canPick(fan_, finger)) {
        pressFan();
    }
    if (!popup_) {
        return;
    }
    if (canPick(popup_->cloth, finger)) {
        audio().play("common put.mp3");
        stopBeckoning(popup_->cloth);
        clothHeld_ = true;
        CallHandInciation();
    }
    // The wires wait for the wiping: until the fan is clean, a touch on a handle does nothing.
    if (wiped_) {
        pickWire(finger);
    }
}

void FanRepair::pressSwitch() {
    // Marked as used, the switch stays dead until connect() makes it available again. The first
    // press finds switchedOff_ false and turns the fan off; the second finds it true and starts
    // it. Nothing revives the switch after that, so onSpinning_ runs once.
    markUsed(switch_);
    audio().play("switch.mp3");
    room_.rings.Hide_Round_Indication();
    if (!std::exchange(switchedOff_, true)) {
        switch_->setPicture("bedroom_lampSwitch_Off.png");
        makeAvailable(fan_);
        room_.ringOn(kFan, 0.1);
    } else {
        switch_->setPicture("bedroom_lampSwitch_On.png");
        fan_->run(forever(animate("bedroom_fan_ani%d.png", 1, 3, 0.05)));
        onSpinning_();
    }
}

void FanRepair::pressFan() {
    markUsed(fan_);
    audio().play("common put.mp3");
    room_.rings.Hide_Round_Indication();
    // The close-up is built in a later call, so the rest of this press() still finds popup_ empty
    // and stops there.
    room_.activity.scheduleOnce("fan popup", 0, [this] { Create_Fan_Popup(); });
}

void FanRepair::Create_Fan_Popup() {
    Node* layer = room_.activity.add<Node>();
    layer->setZ(kPopupZ);
    Activity& bedroom = room_.activity;
    const Look faded{.opacity = 0};
    Sprite* dimmer = layer->addSprite("transparentblack.png", kCentre, faded);
    Sprite* board = layer->addSprite("bedroom_popup.png", {500, 455}, faded);
    Sprite* battery = layer->addSprite("popup_fan_Batery.png", {641, 668}, faded);
    Popup popup{};
    popup.layer = layer;
    for (std::size_t k = 0; k < kWires.size(); ++k) {
        popup.wires[k] =
            layer->addSprite(numbered("popup_fan_Wire_%d_1.png", static_cast<int>(k) + 1), kWires[k], faded);
    }
    for (std::size_t k = 0; k < kWires.size(); ++k) {
        const Look unseen{.z = kFingerZ, .visible = false};
        // Handles and sockets are unseen touch areas. Like the cloth and the sparks they belong to
        // the room and not to the layer, so they take no part in its fade or its slide.
        popup.handles[k] = bedroom.addSprite("Dummy.png", kHandles[k], {.z = kFingerZ, .scale = 3, .visible = false});
        popup.sockets[k] = bedroom.addSprite("Dummy.png", kSockets[k], unseen);
    }
    // The clean fan is added before the dusty one and at the same place, so rubbing the dust away
    // uncovers it.
    Sprite* clean = layer->addSprite("popup_fan_Fan_1.png", kPopupFan, faded);
    popup.dust = layer->addSprite("popup_fan_Fan_2.png", kPopupFan, faded);
    popup.cloth = bedroom.addSprite("bedroom_sidetool7.png", kCloth + kClothWings, {.z = kFingerZ});
    popup.sparks = bedroom.addParticles("RedWireSpark.plist", ParkedPosition, 30);
    popup.sparks->stop();

    audio().play("Tool Entry & Exit 1.mp3");
    popup.cloth->run(forever(pulse(0.5, 1.1)));
    // The cloth starts at x 766 + 800 = 1566 and, after half a second, slides in to 766. The pulse
    // runs alongside the slide.
    popup.cloth->run(sequence(wait(0.5), easeBackOut(moveTo(0.5, kCloth))));
    for (Node* each :
         {static_cast<Node*>(dimmer), static_cast<Node*>(board), static_cast<Node*>(battery),
          static_cast<Node*>(popup.wires[0]), static_cast<Node*>(clean), static_cast<Node*>(popup.wires[1]),
          static_cast<Node*>(popup.dust), static_cast<Node*>(popup.wires[2])}) {
        each->run(fadeInSoon());
    }
    // Set last, when its pointers are filled, because a popup_ with a value is what lets touches
    // into the close-up.
    popup_ = popup;
}

void FanRepair::CallHandInciation() {
    if (wiped_) {
        room_.hand.glide({577, 568}, {469, 511});
    } else {
        room_.hand.perform({201, 327}, sequence(moveTo(0.5, {358, 606}), moveTo(0.5, {364, 428}),
                                                moveTo(0.5, {519, 341}), moveTo(0.5, {201, 327})));
    }
}

void FanRepair::drag(Vec2 finger) {
    if (!popup_) {
        return;
    }
    if (clothHeld_) {
        popup_->cloth->setPosition(finger + Vec2{0, 60});
        // The proxy, not the cloth, decides what is being rubbed. A finger at y 300 puts the cloth
        // at 360 and the proxy at 380.
        room_.proxy->setPosition(finger + Vec2{0, 80});
        // release() leaves this count alone, so it runs on from one grip to the next: 12 moves in
        // the first and 8 in the second dismiss the hand.
        if (++handMoves_ == kHandPatience) {
            handMoves_ = 0;
            room_.hand.dismiss();
        }
        if (room_.proxy->meets(popup_->dust)) {
            wipe();
        }
    }
    if (heldWire_) {
        room_.proxy->setPosition(finger);
        popup_->sparks->setPosition(finger);
        // A copy, because connect() empties heldWire_ and popup_ after the last wire; neither may
        // be read once it returns. After an earlier wire heldWire_ stays set until the release,
        // and the availability test keeps that wire from being plugged in twice.
        const std::size_t k = *heldWire_;
        if (room_.proxy->meets(popup_->sockets[k]) && isAvailable(popup_->wires[k])) {
            connect(k);
        }
    }
}

void FanRepair::wipe() {
    room_.sound.playEvery(0.79, "HV_towel.mp3", room_.proxy);
    wear_.countRub(popup_->cloth);
    // As long as dust is left the rub ends here, so the praise and the cloth's exit below happen
    // once.
    if (!rubAway(popup_->dust, 2)) {
        return;
    }
    room_.sound.stop();
    room_.activity.Random_Vocal();
    wiped_ = true;
    CallHandInciation();
    room_.activity.successAt({364, 453});
    fanDust_->setOpacity(0);
    // With the grip ended, drag() no longer pulls the cloth back to the finger and release() does
    // not put it back at kCloth while it slides out. Marking it as used prevents a new grip.
    clothHeld_ = false;
    markUsed(popup_->cloth);
    popup_->cloth->run(easeBackOut(moveBy(0.5, {1000, 0})));
}

void FanRepair::pickWire(Vec2 finger) {
    for (std::size_t k = 0; k < popup_->handles.size(); ++k) {
        if (popup_->handles[k]->holds(finger) && isAvailable(popup_->wires[k])) {
            sparkSound_.loop("espark.mp3");
            popup_->sparks->restartAt(finger);
            room_.hand.dismiss();
            heldWire_ = k;
            return;
        }
    }
}

void FanRepair::connect(std::size_t wire) {
    audio().stopAllEffects(); // the crackle, and whatever else was still sounding
    popup_->sparks->stop();
    Sprite* connected = popup_->wires[wire];
    markUsed(connected);
    connected->setPicture(numbered("popup_fan_Wire_%d_2.png", static_cast<int>(wire) + 1));
    room_.activity.successAt(connected->position());
    if (!std::all_of(popup_->wires.begin(), popup_->wires.end(),
                     [](const Sprite* each) { return !isAvailable(each); })) {
        return;
    }
    audio().stopAllEffects();
    room_.activity.Random_Vocal();
    heldWire_.reset();
    park(room_.proxy);
    fanWire_->hide();
    audio().play("Tool Entry & Exit 1.mp3");
    popup_->layer->run(sequence(wait(1), moveBy(0.5, {0, 1324})));
    // The layer still has its slide ahead, but popup_ is emptied now, so drag() and release()
    // ignore the finger that is still down.
    popup_.reset();
    makeAvailable(switch_);
    room_.ringOn(kSwitch, 0.1);
}

void FanRepair::release() {
    if (!popup_) {
        return;
    }
    if (std::exchange(clothHeld_, false)) {
        room_.hand.dismiss();
        popup_->cloth->setPosition(kCloth);
        popup_->cloth->run(forever(pulse(0.5, 1.1)));
    }
    // A wire let go before its socket stays available and can be picked up again.
    if (heldWire_) {
        audio().stopAllEffects();
        heldWire_.reset();
        popup_->sparks->stop();
    }
}

} // namespace game
