#pragma once

#include <string_view>

namespace game {

/// The names under which the game asks for its ads.
namespace placement {
inline constexpr std::string_view kBanner = "home";
inline constexpr std::string_view kInterstitial = "gameover";
inline constexpr std::string_view kRewarded = "rewarded";
inline constexpr std::string_view kUnityInterstitial = "video";
inline constexpr std::string_view kUnityRewarded = "rewardedVideo";
} // namespace placement

class AdMobListener {
public:
    virtual ~AdMobListener() = default;

    virtual void adViewDidReceiveAd(std::string_view name) = 0;
    virtual void adViewDidFailToReceiveAdWithError(std::string_view name) = 0;
    virtual void adViewWillPresentScreen(std::string_view name) = 0;
    virtual void adViewWillDismissScreen(std::string_view name) = 0;
    virtual void adViewDidDismissScreen(std::string_view name) = 0;
    virtual void reward(std::string_view name) = 0;
};

class UnityAdsListener {
public:
    virtual ~UnityAdsListener() = default;

    virtual void unityAdsDidStart(std::string_view name) = 0;
    virtual void unityAdsDidFinish(std::string_view name) = 0;
};

/// The host's ad plugins. Events must arrive on the frame loop's thread.
class AdKit {
public:
    virtual ~AdKit() = default;

    virtual void initUnityAds() = 0;
    virtual void setUnityAdsListener(UnityAdsListener& listener) = 0;

    virtual void initAdMob() = 0;
    virtual void setAdMobListener(AdMobListener& listener) = 0;
    /// Asks for an ad; the listener hears later whether one came.
    virtual void cache(std::string_view name) = 0;
    virtual bool isAvailable(std::string_view name) const = 0;
    virtual void show(std::string_view name) = 0;
    virtual void hide(std::string_view name) = 0;
    virtual double bannerHeightInPixels() const = 0;
};

} // namespace game
