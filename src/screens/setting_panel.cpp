/*
 * Runs a gear that sends out and calls back two buttons, which start at scale 0 on the gear's own
 * corner. A touch goes first to an open video offer, is dropped while the busy lock runs or a play
 * area popup is open, and only then is tested against the buttons. Whether the gear is available
 * doubles as the record of the panel being closed. The popup flags live in the shared state and
 * outlast the panel, so the destructor clears them.
 */
#include "screens/setting_panel.h"

#include "screens/screen_layer.h"
#include "screens/sound_button.h"

namespace game {
namespace {

constexpr Vec2 kCorner{65, 700};

/// How one button rolls out from behind the gear.
struct Flight {
    Seconds duration;
    // Distance from the corner in gear widths. With a gear 100 wide, home lands at x = 65 + 115 =
    // 180 and sound at 65 + 230 = 295.
    double gearWidths;
    // A multiple of 360, so the button ends upright: 2160 is six turns, 2880 eight.
    double degrees;
};

constexpr Flight kHomeFlight{0.25, 1.15, 2160};
constexpr Flight kSoundFlight{0.5, 2.3, 2880};

Action flyOut(const Flight& flight, double gearWidth) {
    return easeBackOut(together(scaleTo(flight.duration, 1),
                                moveTo(flight.duration, kCorner + Vec2{flight.gearWidths * gearWidth, 0}),
                                rotateBy(flight.duration, flight.degrees)));
}

Action flyBack(const Flight& flight) {
    // The scale drops to 0 only after the flight, so the button stays in view until it is back
    // behind the gear.
    return sequence(easeBackIn(together(moveTo(flight.duration, kCorner), rotateBy(flight.duration, -flight.degrees))),
                    scaleTo(0, 0));
}

} // namespace

SettingPanel::SettingPanel()
    : gear_(addSprite("SettingItem1.png", kCorner, {.z = 5})),
      home_(addSprite("SettingItem2.png", kCorner, {.z = 2, .scale = 0})),
      sound_(addSprite(soundButtonPicture(), kCorner, {.z = 3, .scale = 0})) {
    setPosition(withInsets({}, kToLeftEdge));
    busyLock_->run(wait(1.5));
    addBottomStrip(*this);
}

SettingPanel::~SettingPanel() {
    state.isVideoPopup = state.IsVideoPopUpOpn = state.isPlayAreaPopupOpen = false;
}

void SettingPanel::OpenVideo() {
    if (state.isVideoPopup && offer_) {
        offer_->removeFromParent(); // the last one is still sliding away
    }
    state.isVideoPopup = true;
    offer_ = add<VideoOffer>([this] {
        if (auto* target = dynamic_cast<VideoUnlockTarget*>(parent())) {
            target->UnlockVideoItems();
        }
    });
}

void SettingPanel::onTouchesBegan(const Touch& touch) {
    // `offer_` is not reset when the offer removes itself. The flag, which the offer clears just
    // before that, tells whether the pointer may be used.
    if (state.isVideoPopup && offer_) {
        return offer_->press(touch.world);
    }
    if (busyLock_->busy() || state.isPlayAreaPopupOpen) {
        return;
    }
    if (pressed(gear_, touch.point)) {
        const bool closed = isAvailable(gear_);
        gear_->run(rotateBy(0.4, closed ? 360 : -360));
        closed ? OpenSettingPanel() : CloseSettingPanel();
    } else if (pressed(home_, touch.point)) {
        goHome();
    } else if (pressed(sound_, touch.point)) {
        toggleSound();
    }
}

bool SettingPanel::pressed(Sprite* button, Vec2 finger) {
    if (!button->visible() || !button->holds(finger)) {
        return false;
    }
    audio().play("general_button3.mp3");
    button->run(squash(0.05));
    // Outlasts the longest flight, 0.5 s, so opening and closing cannot overlap.
    busyLock_->run(wait(0.6));
    return true;
}

void SettingPanel::OpenSettingPanel() {
    markUsed(gear_);
    home_->run(flyOut(kHomeFlight, gear_->box().size.x));
    sound_->run(flyOut(kSoundFlight, gear_->box().size.x));
}

void SettingPanel::CloseSettingPanel() {
    makeAvailable(gear_);
    home_->run(flyBack(kHomeFlight));
    sound_->run(flyBack(kSoundFlight));
}

void SettingPanel::goHome() {
    home_->stopActions();
    home_->run(pulse(0.2, 0.9));
    director().input().setEnabled(false);
    // Keeps the activity's own timers and actions from going on during the 0.4 s before the change
    // of screen.
    parent()->unscheduleAll();
    parent()->stopActions();
    state.IsComeFromLevel = true;
    // The wait runs above all scenes, because this one may yet pop itself or end its level before the time is up.
    director().overlay().scheduleOnce("go home", 0.4, [] {
        audio().stopAllEffects();
        state.IsWellDone = false;
        goTo(Screen::Loading);
    });
}

void SettingPanel::toggleSound() {
    switchMusic(sound_);
    if (state.isBG_Sound) {
        audio().play("general_button3.mp3");
    }
}

void SettingPanel::setButtonsVisible(bool shown) {
    for (Sprite* button : {gear_, home_, sound_}) {
        button->setVisible(shown);
    }
}

} // namespace game
