/*
 * Imitates an ad network with a timer and cards. Placements read from XML become loaded a moment
 * after they are requested, and show ignores those that aren't. A banner is a layer that stays
 * until it is hidden, while interstitials and videos share one kind of card whose opening and
 * closing the listener hears about. The placements have to be read before the first request,
 * because an unknown name counts as a failed load.
 */
#include "hosts/stand_in/stand_in_ad_kit.h"

#include "engine/progress_bar.h"

#include <pugixml.hpp>

namespace game {
namespace {

constexpr Seconds kLoadingTime = 0.25;
constexpr double kBannerHeight = 64;

} // namespace

void StandInAdKit::initAdMob() {
    pugi::xml_document document;
    document.load_string(assets().read("ad_placements.xml").value_or("").c_str());
    for (const auto& [tag, format] :
         {std::pair{"banner", Format::Banner}, {"interstitial", Format::Interstitial}, {"video", Format::Video}}) {
        for (const pugi::xml_node entry : document.child("placements").children(tag)) {
            // A name that comes up twice keeps the later entry, and assigning the whole placement
            // puts its loaded flag back to false.
            placements_[entry.attribute("name").value()] = {format, entry.attribute("picture").value(),
                                                            fillAll_ || entry.attribute("fills").as_bool(),
                                                            entry.attribute("seconds").as_double()};
        }
    }
}

void StandInAdKit::cache(std::string_view name) {
    // The callback runs after the caller's string_view may have expired, so it holds its own copy
    // of the name.
    director().overlay().scheduleOnce(name, kLoadingTime, [this, wanted = std::string{name}] {
        const auto found = placements_.find(wanted);
        if (found != placements_.end() && found->second.fills) {
            found->second.loaded = true;
            listener_->adViewDidReceiveAd(wanted);
        } else if (listener_) {
            listener_->adViewDidFailToReceiveAdWithError(wanted);
        }
    });
}

bool StandInAdKit::isAvailable(std::string_view name) const {
    const auto found = placements_.find(name);
    return found != placements_.end() && found->second.loaded;
}

void StandInAdKit::show(std::string_view name) {
    if (!isAvailable(name)) {
        return;
    }
    // The check above proves that the name is in the map, so the iterator can be dereferenced.
    switch (const auto& [key, placement] = *placements_.find(name); placement.format) {
    case Format::Banner: return showBanner(placement);
    case Format::Video: return playVideo(key, placement);
    case Format::Interstitial: showCard(key, placement);
    }
}

void StandInAdKit::hide(std::string_view name) {
    if (banner_ && isAvailable(name) && placements_.find(name)->second.format == Format::Banner) {
        // Clearing the pointer lets the next showBanner build a new layer and turns a second hide
        // into a no-op.
        std::exchange(banner_, nullptr)->removeFromParent();
    }
}

double StandInAdKit::bannerHeightInPixels() const {
    // The banner's design height grows with the screen: at twice the design height, 64 becomes 128
    // pixels.
    return state.CurscreenSize.y * kBannerHeight / kDesignSize.y;
}

void StandInAdKit::showBanner(const Placement& placement) {
    // While a banner is up, a further request keeps the picture already on show.
    if (!banner_) {
        banner_ = director().overlay().addLayer();
        banner_->setScale({0.8, 1});
        banner_->addSprite(placement.picture, {kCentre.x, kBannerHeight / 2});
    }
}

Card* StandInAdKit::showCard(const std::string& name, const Placement& placement) {
    listener_->adViewWillPresentScreen(name);
    return director().overlay().add<Card>(placement.picture, "Host_Close.png", Vec2{1080, 700}, [this, name] {
        listener_->adViewWillDismissScreen(name);
        listener_->adViewDidDismissScreen(name);
    });
}

void StandInAdKit::playVideo(const std::string& name, const Placement& placement) {
    Card* card = showCard(name, placement);
    card->addSprite("Host_Present.png", {512, 400})
        ->run(forever(together(hop(0.6, 60), pulse(0.3, 1.06)), squash(0.08)));
    Sprite* groove = card->addSprite("common_progressbarBack.png", {512, 130}, {.scale = 1.5});
    auto* bar = groove->add<ProgressBar>("common_progressbarFront.png");
    bar->setPosition(groove->middle() + Vec2{0, 4});
    // The reward comes only when the bar has run its full length, and before close(), so the
    // listener hears of it ahead of the two dismissal calls.
    bar->run(sequence(bar->progress(placement.length, 0, 100), call([this, name, card] {
                          listener_->reward(name);
                          card->close();
                      })));
}

} // namespace game
