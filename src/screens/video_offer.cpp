/*
 * Drives the popup with actions and a poll. A yes checks the connection, shows the ad and then
 * looks every half second for the stored flag that a video was watched; a no closes straight away.
 * Both ways out meet in `close`.
 */
#include "screens/video_offer.h"

#include "app/ad_network.h"
#include "app/native_bridge.h"

namespace game {
namespace {

constexpr double kAbove = 2048;
constexpr const char* kPoll = "video poll";

} // namespace

VideoOffer::VideoOffer(std::function<void()> onReward) : onReward_(std::move(onReward)) {
    arrange(withInsets({0, kAbove}, 2), {.z = 1000});
    run(sequence(sound("pop up Window open.mp3"), moveBy(0.5, {0, -kAbove}), call([this] { dimmer_->show(); })));
}

void VideoOffer::press(Vec2 world) {
    if (closing_ || yes_->busy() || no_->busy()) {
        return;
    }
    if (const Vec2 finger = fromWorld(world); yes_->holds(finger)) {
        audio().play("general_button3.mp3");
        // The wait keeps the button busy after the ad is requested, so `press` ignores a quick
        // second tap.
        yes_->run(sequence(pulse(0.2, 0.8), call([this] { accept(); }), wait(1.3)));
    } else if (no_->holds(finger)) {
        audio().play("general_button3.mp3");
        no_->run(sequence(pulse(0.2, 0.8), call([this] { decline(); })));
    }
}

void VideoOffer::accept() {
    if (!NativeBridge::getInstance()->isOnline()) {
        return director().platform().showMessageBox("Not Connected to the Internet", "");
    }
    AdNetwork::getInstance()->showAdMobRewardAd();
    schedule(kPoll, 0.5, [this] { pollForReward(); });
}

void VideoOffer::decline() {
    close(together(sound("pop up Window close.mp3"), after(0.5, [] { state.IsVideoPopUpOpn = false; })));
}

void VideoOffer::pollForReward() {
    if (NativeBridge::getInstance()->isOnline() && store().getBool(keys::kVideoWasWatched)) {
        // The flag is stored, so it is used up before the reward is given; left set, it would pay
        // out again on the next offer.
        NativeBridge::SetUserDefaultBool(keys::kVideoWasWatched, false);
        state.IsVideoPopUpOpn = false;
        onReward_();
        audio().setMusicVolume(state.BG_Music_Vol);
        close(wait(0.5));
    }
}

void VideoOffer::close(Action accompaniment) {
    closing_ = true;
    unschedule(kPoll);
    yes_->stopActions();
    no_->stopActions();
    dimmer_->hide();
    // The flag must fall before the removal, because the settings panel relies on it to know that
    // its pointer is valid.
    run(sequence(together(moveTo(0.5, {x(), kAbove}), std::move(accompaniment)),
                 call([] { state.isVideoPopup = false; }), removeSelf()));
}

} // namespace game
