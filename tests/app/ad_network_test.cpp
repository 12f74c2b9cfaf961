/*
 * Checks how advertisements act on the running game: a banner squeezes the scene's height, a
 * full-screen one takes over sound and touches, and a rewarded video settles a flag in the store.
 * The banner's scale is one minus its height over the window's, kept in the store as AdScale and
 * applied to the scene. Ads appear only when the Player is started with allAds; several tests also
 * call the network's callbacks directly, as the host would.
 */
#include "app/ad_network.h"
#include "app/native_bridge.h"
#include "support/player.h"

#include <gmock/gmock.h>
#include <limits>

namespace game {
namespace {

using testing::ElementsAre;

double sceneHeightScale() {
    return director().runningScene()->scale().y;
}

TEST(Banner, SqueezesTheSceneWhenItLoadsButNotOnceItHasBeenHidden) {
    Player player{Screen::Bathroom, 1, {.allAds = true}};
    player.wait(1.5);
    player.shot("banner");
    EXPECT_NEAR(sceneHeightScale(), 1 - 64.0 / 768, 1e-6);
    // The same height is reported a second time. The log shows the scale being set once and then
    // only read, so the repeat changes nothing.
    AdNetwork::bannerAdScaleGet(64);
    EXPECT_THAT(player.host.logLines,
                ElementsAre("Cur View Scale 1.000000", "set View Scale 0.916667 = 1", "Cur View Scale 0.916667"));

    AdNetwork::bannerAdScaleFaild();
    player.wait(1);
    EXPECT_EQ(sceneHeightScale(), 1);

    AdNetwork::getInstance()->hideAdMobBannerAd();
    // A late report after hiding is still stored, as 1 - 96 / 768 = 0.875, but the scene must stay
    // at full height.
    AdNetwork::bannerAdScaleGet(96);
    player.wait(1);
    EXPECT_FALSE(Player::seen("Host_Banner.png"));
    EXPECT_EQ(store().getFloat("AdScale"), 0.875F);
    EXPECT_EQ(sceneHeightScale(), 1);
}

TEST(Banner, ThatGivesNoScaleBetweenNothingAndWholeCountsAsNoBannerAndKeepsTheSavedGame) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    // Each pair gives a scale that is useless: a banner of 768 gives 0, one of 1000 a negative
    // scale, one of -64 more than 1, and a window of 0 divides by zero. The three odd heights give
    // no finite number at all.
    const std::vector<std::pair<double, double>> windowAndBannerHeights{
        {768, kNaN}, {768, kInfinity}, {768, -kInfinity}, {768, 768}, {768, 1000}, {768, -64}, {0, 64}, {0, 0}};
    {
        Player player{Screen::Bathroom};
        player.wait(1);
        for (const auto& [window, banner] : windowAndBannerHeights) {
            NativeBridge::SetUserDefaultInt("WhichLevelComplete", 4);
            // A good banner comes first, so the bad one has to bring the scale back to 1 and
            // cannot pass by leaving it untouched.
            AdNetwork::bannerAdScaleGet(64);
            state.CurscreenSize.y = window;
            AdNetwork::bannerAdScaleGet(banner);
            player.wait(1);
            EXPECT_EQ(store().getFloat("AdScale"), 1) << window << " " << banner;
            EXPECT_EQ(sceneHeightScale(), 1);

            // The restart reads the saved file again; a scale that could not be read back would
            // cost the player the story level set above.
            player.restart();
            EXPECT_EQ(store().getInt("WhichLevelComplete"), 4) << window << " " << banner;
            player.jumpTo(Screen::Bathroom);
        }
        EXPECT_FALSE(std::filesystem::exists(director().writableFolder() / "UserDefaults.xml.damaged-1"));
    }

    Player withBanner{Screen::Bathroom, 1, {.allAds = true}};
    // The same zero window, but with a banner that loads by itself: it is shown, yet the scene
    // keeps its height.
    state.CurscreenSize.y = 0;
    withBanner.wait(1.5);
    EXPECT_TRUE(Player::seen("Host_Banner.png"));
    EXPECT_EQ(store().getFloat("AdScale"), 1);
    EXPECT_EQ(sceneHeightScale(), 1);
}

TEST(Banner, AndTheInterstitialStayAwayByDefault) {
    Player player{Screen::Bathroom};
    player.wait(1);
    AdNetwork::getInstance()->showAdMobBannerAd();
    AdNetwork::getInstance()->showAdMobFullAd();
    player.wait(2);
    EXPECT_TRUE(director().overlay().children().empty());
    EXPECT_EQ(store().getFloat("AdScale"), 1);
}

TEST(Interstitial, SilencesTheGameAndKeepsItsTouchesUntilItIsClosed) {
    Player player{Screen::Bathroom, 1, {.allAds = true}};
    player.wait(3);
    AdNetwork::getInstance()->showAdMobFullAd();
    player.forgetSounds();
    player.tap("Brushview_PanelTool_1.png");
    EXPECT_TRUE(player.sounds().empty());
    EXPECT_EQ(audio().musicVolume() + audio().effectsVolume(), 0);

    player.tap("Host_Close.png");
    EXPECT_EQ(audio().musicVolume(), 0.5);
    EXPECT_EQ(audio().effectsVolume(), 1);
    // Closing stamps both keys with the current time, from which the wait for the next ad is
    // counted.
    EXPECT_EQ(store().getInt("AdCounter"), NativeBridge::now());
    EXPECT_EQ(store().getInt("AdDisplayTime"), NativeBridge::now());
}

TEST(UnityAds, AreSettledLikeTheOthersAndLeaveAMutedGameMuted) {
    Player player;
    AdNetwork& ads = *AdNetwork::getInstance();
    // The reward flag is used up by the first finished video, so the second one, without a new
    // success, must store false.
    state.Reward_Success = true;
    ads.unityAdsDidFinish("rewardedVideo");
    EXPECT_TRUE(store().getBool("IsVideoComplated"));
    ads.unityAdsDidFinish("rewardedVideo");
    EXPECT_FALSE(store().getBool("IsVideoComplated"));

    // The game is muted before the video starts, so finishing it must not bring back the usual
    // volumes.
    state.isBG_Sound = false;
    ads.unityAdsDidStart("video");
    ads.unityAdsDidFinish("video");
    EXPECT_EQ(audio().musicVolume() + audio().effectsVolume(), 0);
    EXPECT_EQ(store().getInt("AdCounter"), NativeBridge::now());
}

} // namespace
} // namespace game
