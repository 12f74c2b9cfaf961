/*
 * Builds the waiting screen in its constructor: it takes the clock and the stored ad counter, then
 * lets one action on the background ask for an interstitial after a second and leave after
 * another.
 */
#include "screens/loading_screen.h"

#include "app/ad_network.h"
#include "app/native_bridge.h"

namespace game {
namespace {

constexpr double kUnsqueezed = 1;

bool interstitialIsDue() {
    const bool spared =
        state.IsComeFromMainScreen || state.IsSubViewDone || state.IsSubLevelFoodView || state.IsSublevelScienceView;
    // The comparison is strict: a gap of exactly SECOND_AFTER_AD shows no ad yet.
    return NativeBridge::getInstance()->isOnline() && !spared &&
           state.AdDisplayTime - state.AdCounter > state.SECOND_AFTER_AD;
}

void showInterstitialIfDue() {
    if (interstitialIsDue()) {
        AdNetwork::getInstance()->showAdMobFullAd();
    }
}

} // namespace

LoadingScreen::LoadingScreen() : ScreenLayer(kUnsqueezed) {
    assets().forgetTextures();
    AdNetwork::getInstance()->hideAdMobBannerAd();
    schedule("full height", 0.1, [this] { parent()->setScale(1); });
    // Both values have to be set before the ads text is added below, whose visibility already
    // calls interstitialIsDue().
    state.AdDisplayTime = NativeBridge::now();
    state.AdCounter = store().getInt(keys::kAdCounter);

    Sprite* background = addSprite("Loading_BG.png", middle());
    addParticles("SkyParticle.plist", middle() - Vec2{0, 50});
    addSprite("Loading_Text_Anim_13.png", {489, 315})->run(forever(animate("Loading_Text_Anim_%d.png", 13, 16, 0.3)));
    addSprite("LoadingAdsText.png", {489, 85}, {.visible = interstitialIsDue()})->run(repeat(15, pulse(0.7, 1.02)));

    background->run(sequence(after(1, showInterstitialIfDue), after(1, Redirect)));
}

} // namespace game
