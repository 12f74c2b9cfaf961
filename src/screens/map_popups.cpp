/*
 * Runs the two popups that lie over the map. The coming-soon popup moves through four stages, and
 * each slide carries the stage it will end in. The rating popup pops its parts in one by one and
 * leaves through either button, with the borrowed node as the lock between presses.
 */
#include "screens/map_popups.h"

#include "app/build_settings.h"
#include "app/native_bridge.h"

namespace game {
namespace {

constexpr const char* kSlideSound = "Panel Entry.mp3";
constexpr const char* kPopSound = "Tool Entry & Exit 1.mp3";
constexpr Vec2 kAway{0, 1500};
constexpr Vec2 kShown{0, 0};
constexpr Color kYellow{255, 255, 0};

struct Line {
    const char* text;
    int size;
    Vec2 position;
};

constexpr std::array<Line, 3> kLines{{
    {"This View is Coming Soon", 35, {507, 483}},
    {"for Next Update", 35, {514, 433}},
    {"Brindlewick", 30, {508, 380}},
}};

} // namespace

ComingSoonPopup::ComingSoonPopup() {
    setPosition(kAway);
    addSprite("transparentblack.png", kCentre);
    addSprite("CommingSoonPopup.png", kCentre);
    for (const Line& line : kLines) {
        auto* label = add<Label>(line.text, "ARLRDBD.TTF", line.size);
        label->setPosition(line.position);
        label->setTint(kYellow);
        label->run(forever(swell(1, 1, 1.01)));
    }
    ok_ = addSprite("CommingSoonPopup_OKBtn.png", {512, 297});
    ok_->run(forever(swell(0.5, 0.3), wait(1)));
}

void ComingSoonPopup::PopupOpnClose() {
    if (stage_ == Stage::Parked) {
        slideTo(kShown, Stage::Shown);
        stage_ = Stage::SlidingIn;
    }
}

void ComingSoonPopup::press(Vec2 world) {
    // OK already works during the slide in, but a popup on its way out cannot be sent off again.
    const bool closable = stage_ == Stage::SlidingIn || stage_ == Stage::Shown;
    if (closable && ok_->holds(fromWorld(world))) {
        slideTo(kAway, Stage::Parked);
        stage_ = Stage::SlidingOut;
    }
}

void ComingSoonPopup::slideTo(Vec2 place, Stage arriving) {
    audio().play(kSlideSound);
    // This also drops the pending stage call of an unfinished slide, which could otherwise report
    // Shown while the popup is leaving.
    stopActions();
    run(sequence(easeBackOut(moveTo(0.5, place)), call([this, arriving] { stage_ = arriving; })));
}

RatePopup::RatePopup(Node& lock) : lock_{lock} {
    backdrop_ = addSprite("transparentblack.png", kCentre, {.opacity = 0});
    parts_.push_back(addSprite("RatePopup.png", middle()));
    rate_ = parts_.emplace_back(addSprite("RatePopupBtn.png", {387, 218}));
    later_ = parts_.emplace_back(addSprite("RatePopupBtn1.png", {637, 218}));
    for (Sprite* part : parts_) {
        part->setScale(0);
    }
}

void RatePopup::offerIfDue() {
    if (state.LevelRateCount > 2 && !NativeBridge::GetUserDefaultBool(keys::kHasRated)) {
        // Opening alone resets the count, whatever the answer, so the next offer needs a count of
        // three again.
        state.LevelRateCount = 0;
        RatePopupOpn();
    }
}

void RatePopup::RatePopupOpn() {
    open_ = true;
    backdrop_->run(fadeTo(0.5, 255));
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        parts_[i]->run(sequence(wait(static_cast<double>(i + 1) * 0.1), sound(kPopSound), popIn(0.5)));
    }
    // This button's pop-in ends after 0.7 seconds (0.2 waiting, 0.5 rising), before the first
    // swell touches the same scale.
    rate_->run(forever(wait(1), swell(0.3, 0.3)));
}

void RatePopup::press(Vec2 world) {
    const Vec2 finger = fromWorld(world);
    if (rate_->holds(finger) && !lock_.busy()) {
        rate();
    }
    if (later_->holds(finger) && !lock_.busy()) {
        later();
    }
}

void RatePopup::rate() {
    lock_.run(wait(1));
    audio().play("common tap.mp3");
    // Offline, a press only sounds and locks: the popup stays open and nothing is stored.
    if (NativeBridge::getInstance()->isOnline()) {
        open_ = false;
        NativeBridge::SetUserDefaultBool(keys::kHasRated, true);
        director().platform().openUrl(settings::kStorePage);
        close(0.1);
    }
}

void RatePopup::later() {
    // The second matches close(0.5), half waiting and half shrinking, so the popup counts as open
    // until it is gone.
    lock_.run(after(1, [this] { open_ = false; }));
    audio().play("common tap.mp3");
    close(0.5);
}

void RatePopup::close(Seconds delay) {
    backdrop_->run(sequence(wait(delay), fadeTo(0.5, 0)));
    for (Sprite* part : parts_) {
        // Without this, the endless swell of the rate button would work against the shrinking.
        part->stopActions();
        part->run(sequence(wait(delay), sound(kPopSound), easeBackOut(scaleTo(0.5, 0))));
    }
}

} // namespace game
