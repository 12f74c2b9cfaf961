/*
 * Connects the ad kit's banner, interstitial and rewarded video to the game's sound, scale and
 * saved keys. attach has to come first, because kit_ is null until then; loadAdKit registers the
 * listeners, requests the ads and tries to show the banner. A banner that is not ready is
 * remembered in bannerWanted until adViewDidReceiveAd shows it. For a rewarded video, reward
 * raises state.Reward_Success and the closing event settles it into the saved key.
 */
#include "app/ad_network.h"

#include "app/game.h"
#include "app/native_bridge.h"

namespace game {
namespace {

/// Squeezes the scene to what the banner leaves of the window's height. A height that would leave nothing, or more
/// than the whole window, is no banner.
void makeRoomForBanner(double heightInPixels, NativeBridge::BannerSource source) {
    // A banner 100 high in a window 1000 high gives 0.9. A height equal to the window's gives 0
    // and a negative one gives more than 1, and both fall back to 1; so does NaN, which fails the
    // comparisons.
    const auto scale = static_cast<float>(1 - heightInPixels / state.CurscreenSize.y);
    NativeBridge::GameAdsScaleSet(scale > 0 && scale <= 1 ? scale : 1, source);
}

/// Hands the outcome of a video to the settings overlay, which polls the key.
bool settleReward() {
    // Reads and clears the flag in one step, so that one reward counts for one video. Without a
    // reward false is written, replacing an earlier true.
    const bool earned = std::exchange(state.Reward_Success, false);
    NativeBridge::SetUserDefaultBool(keys::kVideoWasWatched, earned);
    return earned;
}

} // namespace

AdNetwork* AdNetwork::getInstance() {
    static AdNetwork instance;
    return &instance;
}

void AdNetwork::attach(AdKit& kit) {
    kit_ = &kit;
    bannerWanted = false;
}

void AdNetwork::initAdKit() {
    kit_->initUnityAds();
    kit_->initAdMob();
}

void AdNetwork::loadAdKit() {
    // The listeners are set before the first cache call, so that an early answer is not missed.
    kit_->setUnityAdsListener(*this);
    kit_->setAdMobListener(*this);
    for (const auto name : {placement::kInterstitial, placement::kBanner, placement::kRewarded}) {
        kit_->cache(name);
    }
    showAdMobBannerAd();
}

bool AdNetwork::showIfAvailable(std::string_view name) {
    const bool available = kit_->isAvailable(name);
    if (available) {
        kit_->show(name);
    }
    return available;
}

void AdNetwork::showAdMobBannerAd() {
    if (!showIfAvailable(placement::kBanner)) {
        bannerWanted = true;
        kit_->cache(placement::kBanner);
    }
}

void AdNetwork::hideAdMobBannerAd() {
    state.AdmobDisplay = false;
    if (kit_->isAvailable(placement::kBanner)) {
        kit_->hide(placement::kBanner);
    }
}

void AdNetwork::showAdMobFullAd() {
    state.AdmobDisplay = true;
    showIfAvailable(placement::kInterstitial);
}

void AdNetwork::showAdMobRewardAd() {
    showIfAvailable(placement::kRewarded);
    kit_->cache(placement::kRewarded);
}

void AdNetwork::FullAdComplateTapCloseBtn() {
    NativeBridge::SoundOn();
    const auto now = static_cast<int>(NativeBridge::now());
    NativeBridge::SetUserDefaultInt(keys::kAdDisplayTime, now);
    NativeBridge::SetUserDefaultInt(keys::kAdCounter, now);
}

void AdNetwork::bannerAdScaleGet(double heightInPixels) {
    makeRoomForBanner(heightInPixels, NativeBridge::BannerSource::Host);
}

void AdNetwork::bannerAdScaleFaild() {
    if (NativeBridge::GetUserDefaultFloat(keys::kAdScale) != 1) {
        NativeBridge::SetUserDefaultFloat(keys::kAdScale, 1);
        NativeBridge::resetGameAdsScale();
    }
}

void AdNetwork::rewardAdShowDone() {
    NativeBridge::SetUserDefaultBool(keys::kVideoWasWatched, true);
}

void AdNetwork::adViewDidReceiveAd(std::string_view name) {
    if (name == placement::kBanner && bannerWanted) {
        kit_->show(name);
        // Cleared so that a banner loaded later does not show itself again without being asked
        // for.
        bannerWanted = false;
        makeRoomForBanner(kit_->bannerHeightInPixels(), NativeBridge::BannerSource::AdKit);
    }
}

void AdNetwork::adViewDidFailToReceiveAdWithError(std::string_view name) {
    if (name == placement::kBanner) {
        // Drops the request: a banner that loads later is not shown from here until
        // showAdMobBannerAd has asked again.
        bannerWanted = false;
    }
}

void AdNetwork::adViewWillPresentScreen(std::string_view name) {
    if (name == placement::kInterstitial) {
        NativeBridge::SoundOff();
    }
}

void AdNetwork::adViewWillDismissScreen(std::string_view name) {
    if (name == placement::kRewarded) {
        kit_->cache(name);
    }
}

void AdNetwork::adViewDidDismissScreen(std::string_view name) {
    // The name is tested first, so that closing another ad leaves the reward flag alone. After an
    // earned reward no ad is requested here, because reward has already done so.
    if (name == placement::kRewarded && !settleReward()) {
        kit_->cache(name);
    } else if (name == placement::kInterstitial) {
        FullAdComplateTapCloseBtn();
    }
}

void AdNetwork::reward(std::string_view /*name*/) {
    // Just raises the flag; it has to arrive before the closing event for that video to count.
    state.Reward_Success = true;
    kit_->cache(placement::kRewarded);
}

void AdNetwork::unityAdsDidStart(std::string_view /*name*/) {
    NativeBridge::SoundOff();
}

void AdNetwork::unityAdsDidFinish(std::string_view name) {
    if (name == placement::kUnityRewarded) {
        settleReward();
    } else if (name == placement::kUnityInterstitial) {
        FullAdComplateTapCloseBtn();
    }
}

} // namespace game
