/*
 * Tests the settings panel and the video offer inside an empty room, a stage with no game of its
 * own. The fixture enters the room, and the tests press buttons by picture and read the outcome
 * from sounds, flags and the stage. Several of them cover the room with another scene or with the
 * level-end screen, to see that touches and popup flags are in order afterwards.
 */
#include "support/empty_room.h"

#include <gmock/gmock.h>

namespace game {
namespace {

class Settings : public testing::Test {
protected:
    // The default wait lets the buttons finish flying before the next press.
    void press(const char* picture, Seconds thenWait = 0.7) {
        player_.tap(picture);
        player_.wait(thenWait);
    }

    void openOffer() {
        room_.askForVideo();
        player_.wait(0.6);
    }

    // Takes in both flags and the picture, so a false answer means that none of the three is left.
    static bool offerIsOpen() { return state.isVideoPopup || state.IsVideoPopUpOpn || Player::seen("video_popup.png"); }

    Player player_;
    // Members are set up in the order they are declared, so player_ has to stand before the room
    // that is entered with it.
    EmptyRoom& room_ = EmptyRoom::enter(player_);
};

TEST_F(Settings, TheGearFliesItsButtonsOutAndBackAndTheSoundButtonSwitchesOnlyTheMusic) {
    press("SettingItem1.png");
    press("SettingItem3.png");
    EXPECT_EQ(audio().musicVolume(), 0);
    EXPECT_EQ(audio().effectsVolume(), 1);
    press("SettingItem4.png");
    EXPECT_EQ(audio().musicVolume(), 0.05);
    EXPECT_EQ(player_.heard("general_button3.mp3"), 4);
    press("SettingItem1.png");
    EXPECT_FALSE(Player::seen("SettingItem2.png") || Player::seen("SettingItem3.png"));
}

TEST_F(Settings, TheGearIsDeafWhileNewBusyHiddenCoveredOrFrozen) {
    // A gear that answers makes a sound, so silence after the tap means it was deaf.
    const auto gearAnswers = [this] {
        player_.forgetSounds();
        player_.tap("SettingItem1.png");
        return !player_.sounds().empty();
    };
    director().pushScene(sceneOf<EmptyRoom>());
    // At 1.4 seconds the new scene's gear is still deaf; the next test waits 1.6 before it
    // presses.
    player_.wait(1.4);
    EXPECT_FALSE(gearAnswers());
    director().popScene();
    player_.step();
    room_.settings()->HideSettingPanel();
    EXPECT_FALSE(gearAnswers());
    room_.settings()->ShowSettingPanel();
    state.isPlayAreaPopupOpen = true;
    EXPECT_FALSE(gearAnswers());
    state.isPlayAreaPopupOpen = false;
    EXPECT_TRUE(gearAnswers());
    // The second tap falls while the buttons are still flying. The wait after it ends that, so the
    // last silence is due to TouchOff alone.
    EXPECT_FALSE(gearAnswers());
    player_.wait(1);
    room_.settings()->TouchOff();
    EXPECT_FALSE(gearAnswers());
}

TEST_F(Settings, HomeArrivesWithTouchesWorkingWhateverHappensOnTheWay) {
    // What may happen while the home button is leaving: nothing, the scene being popped, or the
    // level ending.
    const std::vector<std::function<void()>> meanwhile{[] {}, [] { director().popScene(); },
                                                       [] { dynamic_cast<Activity&>(Player::stage()).ViewComplete(); }};
    for (const auto& interruption : meanwhile) {
        director().pushScene(sceneOf<EmptyRoom>());
        player_.wait(1.6);
        // Started so that the empty list below shows that leaving stopped it.
        audio().loop("drink.mp3");
        press("SettingItem1.png");
        press("SettingItem2.png", 0.1);
        EXPECT_FALSE(director().input().enabled());
        interruption();
        player_.wait(0.3);

        EXPECT_EQ(nameOfStage(), "LoadingScreen");
        EXPECT_EQ(director().sceneDepth(), 1U);
        EXPECT_TRUE(director().input().enabled());
        EXPECT_FALSE(state.IsWellDone);
        EXPECT_TRUE(audio().loopingEffects().empty());
        EmptyRoom::enter(player_);
    }
}

TEST_F(Settings, AWatchedVideoUnlocksOnceAndOneClosedEarlyDoesNot) {
    openOffer();
    press("video_popupyes.png", 4);
    // Closed after 4 seconds, the video earns nothing and the offer stays; left for 7, it unlocks.
    press("Host_Close.png", 3);
    EXPECT_EQ(room_.unlocks, 0);
    EXPECT_TRUE(Player::seen("video_popup.png"));

    press("video_popupyes.png", 7);
    EXPECT_EQ(room_.unlocks, 1);
    EXPECT_FALSE(offerIsOpen());
    EXPECT_FALSE(store().getBool("IsVideoComplated"));
    EXPECT_EQ(audio().musicVolume(), state.BG_Music_Vol);
    EXPECT_EQ(player_.heard("pop up Window close.mp3"), 0);
}

TEST_F(Settings, OfflineTheOfferSaysSoAndStaysUntilItIsDeclined) {
    player_.host.online = false;
    openOffer();
    press("video_popupyes.png", 2);
    ASSERT_FALSE(Player::all<Label>().empty());
    EXPECT_EQ(Player::all<Label>().front()->text(), "Not Connected to the Internet");
    press("CommonDoneButton.png");
    press("SettingItem1.png");
    EXPECT_FALSE(Player::seen("SettingItem2.png"));

    press("video_popupno.png", 1);
    EXPECT_FALSE(offerIsOpen());
    EXPECT_EQ(room_.unlocks, 0);
    EXPECT_EQ(player_.heard("pop up Window close.mp3"), 1);
}

TEST_F(Settings, NoPopupFlagOutlivesItsScene) {
    openOffer();
    state.isPlayAreaPopupOpen = true;
    room_.ViewComplete();
    // The offer lies under the level-end screen, so its own button must not answer.
    press("video_popupno.png", 2);
    EXPECT_TRUE(offerIsOpen()); // frozen under the level-end screen
    press("SettingItem2.png");
    EXPECT_EQ(nameOfStage(), "LoadingScreen");
    EXPECT_FALSE(offerIsOpen() || state.isPlayAreaPopupOpen);
}

} // namespace
} // namespace game
