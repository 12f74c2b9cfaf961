#pragma once

#include "app/ad_kit.h"

namespace game {

/// Drives the ad kit's banner, interstitial and rewarded video, and turns its events, and the host's reports of its
/// own ads, into changes of sound, of the scene's scale and of the saved game.
class AdNetwork final : public AdMobListener, public UnityAdsListener {
public:
    static AdNetwork* getInstance();
    void attach(AdKit& kit);

    void initAdKit();
    void loadAdKit();
    void showAdMobBannerAd();
    void hideAdMobBannerAd();
    void showAdMobFullAd();
    void showAdMobRewardAd();
    static void FullAdComplateTapCloseBtn();

    // The host's own ads.
    static void bannerAdScaleGet(double heightInPixels);
    static void bannerAdScaleFaild();
    static void rewardAdShowDone();

    void adViewDidReceiveAd(std::string_view name) override;
    void adViewDidFailToReceiveAdWithError(std::string_view name) override;
    void adViewWillPresentScreen(std::string_view name) override;
    void adViewWillDismissScreen(std::string_view name) override;
    void adViewDidDismissScreen(std::string_view name) override;
    void reward(std::string_view name) override;
    void unityAdsDidStart(std::string_view name) override;
    void unityAdsDidFinish(std::string_view name) override;

private:
    AdNetwork() = default;

    bool showIfAvailable(std::string_view name);

    AdKit* kit_ = nullptr;
    bool bannerWanted = false; ///< asked for while none was loaded
};

} // namespace game
