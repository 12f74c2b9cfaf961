#pragma once

#include "app/ad_kit.h"
#include "hosts/stand_in/card.h"

#include <map>

namespace game {

/// An ad kit without ads, and without a network: it shows friendly cards of its own on the director's overlay.
/// Its placements come from "ad_placements.xml".
class StandInAdKit final : public AdKit {
public:
    /// Unless `fillAll`, only the placements marked to fill ever load.
    explicit StandInAdKit(bool fillAll) : fillAll_(fillAll) {}

    // The game never asks this network for an ad.
    void initUnityAds() override {}
    void setUnityAdsListener(UnityAdsListener& /*listener*/) override {}

    void initAdMob() override;
    void setAdMobListener(AdMobListener& listener) override { listener_ = &listener; }
    void cache(std::string_view name) override;
    bool isAvailable(std::string_view name) const override;
    void show(std::string_view name) override;
    void hide(std::string_view name) override;
    double bannerHeightInPixels() const override;

private:
    enum class Format { Banner, Interstitial, Video };

    struct Placement {
        Format format;
        std::string picture;
        bool fills;
        Seconds length;
        bool loaded = false;
    };

    void showBanner(const Placement& placement);
    Card* showCard(const std::string& name, const Placement& placement);
    void playVideo(const std::string& name, const Placement& placement);

    bool fillAll_;
    std::map<std::string, Placement, std::less<>> placements_;
    AdMobListener* listener_ = nullptr;
    Layer* banner_ = nullptr;
};

} // namespace game
