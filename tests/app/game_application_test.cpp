/*
 * Checks what a launch writes to the store, how the splash screen runs its course, and what going
 * to the background does to time and sound. Player.restart stands for a later launch on the same
 * saved file, and the waits advance the game's own clock.
 */
#include "app/native_bridge.h"
#include "support/player.h"

#include <gmock/gmock.h>

namespace game {
namespace {

TEST(Launch, TheFirstWritesTheDefaultsAndLaterOnesOnlyTheAdKeys) {
    Player player;
    // The whole map is compared, so an extra key fails as well as a missing one. AdCounter lies
    // one full interval of 60 seconds in the past, so the first ad need not wait.
    UserDefaults::Values expected{
        {"ISFirstTime", true},      {"IsRivewDone", false},           {"ISFirstTimeSelectChar", false},
        {"ISLevelDoorOpen", false}, {"ISReachParking", false},        {"AllLevelComplete", false},
        {"WhichLevelComplete", 1},  {"WhichCharacterSelect", 1},      {"AdScale", 1.0F},
        {"SECOND_AFTER_AD", 60},    {"AdCounter", 1'800'000'000 - 60}};
    for (int level = 1; level <= 12; ++level) {
        expected[numbered("FirstFourLevelComplete_%d", level)] = level == 5 ? 1 : 0;
    }
    EXPECT_EQ(UserDefaults{director().writableFolder() / "UserDefaults.xml"}.values(), expected);
    EXPECT_EQ(director().winSize(), Size(1024, 768));

    // Pairs of the stored interval and the one in use after a restart: zero and negative values
    // fall back to 60, while 1 and 30 are kept.
    for (const auto& [stored, used] : {std::pair{-5, 60}, {0, 60}, {1, 1}, {30, 30}}) {
        store().set("WhichLevelComplete", 7);
        store().set("AdScale", 0.5F);
        store().set("SECOND_AFTER_AD", stored);
        player.restart();
        EXPECT_EQ(store().getInt("WhichLevelComplete"), 7);
        EXPECT_EQ(store().getFloat("AdScale"), 1);
        EXPECT_EQ(store().getInt("SECOND_AFTER_AD"), used);
        EXPECT_EQ(store().getInt("AdCounter"), NativeBridge::now() - used);
    }
}

TEST(Launch, TheSplashStartsTheAdsAfterFiveSecondsAndGivesWayAfterSix) {
    Player player{{.allAds = true}};
    player.shot("splash");
    player.wait(4.9);
    // A touch and the back key must not cut the splash short; it still stands at 5.9 seconds and
    // is gone at 6.
    player.press(kCentre);
    player.lift();
    player.pressBack();
    EXPECT_FALSE(Player::seen("Host_Banner.png"));
    player.wait(1);
    EXPECT_TRUE(Player::seen("Host_Banner.png"));
    EXPECT_EQ(nameOfStage(), "SplashScreen");
    player.wait(0.1);
    EXPECT_EQ(nameOfStage(), "MainScreen");
}

TEST(Lifecycle, TheBackgroundStopsTimeAndSoundAndTheForegroundRestoresSoundOnlyIfItIsOn) {
    Player player;
    for (const bool soundOn : {true, false}) {
        state.isBG_Sound = soundOn;
        player.application().enterBackground();
        // Ten seconds would outlast the splash if time went on. Neither round may use any of it
        // up, which is why the main screen still needs the full 6 seconds afterwards.
        player.wait(10);
        EXPECT_EQ(nameOfStage(), "SplashScreen");
        EXPECT_TRUE(audio().effectsPaused());
        player.application().enterForeground();
        EXPECT_EQ(audio().effectsPaused(), !soundOn);
        EXPECT_EQ(audio().musicVolume(), soundOn ? 0.1 : 0.001);
    }
    player.wait(6.1);
    EXPECT_EQ(nameOfStage(), "MainScreen");
}

} // namespace
} // namespace game
