/*
 * Checks when the loading screen shows an interstitial and which screen it leads to, row by row
 * from a table of flags. One comes only with more than 60 seconds since the last, online, and on
 * the plain way out of a level.
 */
#include "app/native_bridge.h"
#include "support/empty_room.h"

#include <gmock/gmock.h>

namespace game {
namespace {

TEST(Loading, ShowsAnInterstitialOnlyWhenItIsDueAndThenRoutesByTheFlags) {
    const struct {
        int secondsSinceAd;
        bool online;
        // A pointer to a member lets each row name the flag it raises.
        bool GameState::*flag;
        bool interstitial;
        const char* next;
    } cases[]{
        {61, true, &GameState::IsComeFromLevel, true, "LevelScreen"},
        {60, true, &GameState::IsComeFromLevel, false, "LevelScreen"},
        {61, false, &GameState::IsComeFromLevel, false, "LevelScreen"},
        {61, true, &GameState::IsComeFromMainScreen, false, "LevelScreen"},
        {61, true, &GameState::IsSubViewDone, false, "LevelScreen"},
        {61, true, &GameState::IsSubLevelFoodView, false, "LevelScreen_FoodView"},
        {61, true, &GameState::IsSublevelScienceView, false, "LevelScreen_ScienceView"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        Player player{{.allAds = true}};
        EmptyRoom::enter(player);
        player.host.online = each.online;
        // Stores the moment of the last ad, so 60 and 61 sit on either side of the limit.
        store().set("AdCounter", static_cast<int>(NativeBridge::now() - each.secondsSinceAd));
        // The sub-hub rows carry this flag too, and their own must win the route.
        state.IsComeFromLevel = each.flag != &GameState::IsComeFromMainScreen;
        state.*each.flag = true;
        goTo(Screen::Loading);

        // The notice shows at 0.9 seconds, the ad at 1.9, and the next screen at 2.0.
        player.wait(0.9);
        player.shot("loading");
        EXPECT_EQ(Player::seen("LoadingAdsText.png") != nullptr, each.interstitial);
        EXPECT_FALSE(Player::seen("Host_*.png"));
        player.wait(1);
        EXPECT_EQ(Player::seen("Host_Interstitial.png") != nullptr, each.interstitial);
        EXPECT_EQ(nameOfStage(), "LoadingScreen");
        player.wait(0.1);
        EXPECT_EQ(nameOfStage(), each.next);
        EXPECT_FALSE(state.IsComeFromLevel || state.IsComeFromMainScreen || state.IsSubLevelFoodView ||
                     state.IsSublevelScienceView);
    }
}

} // namespace
} // namespace game
