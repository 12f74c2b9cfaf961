/*
 * Plays the title screen: its way in from the splash, its music, its outward links and its quit
 * popup. Each test starts a new player, waits until the buttons have come out and then taps by
 * picture or by place. What leaves the game is read off player.host, which records opened pages,
 * shared links and quitting.
 */
#include "app/build_settings.h"
#include "support/player.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Taps by place also land when the button is not there yet or is already going, which the tests on
// early and doubled taps need.
constexpr Vec2 kPlay{623, 323};
constexpr Vec2 kYes{395, 300};
constexpr Vec2 kNo{630, 300};

void openQuitPopup(Player& player) {
    player.pressBack();
    player.wait(0.5);
    // A failed assertion leaves only this helper; the calling test goes on.
    ASSERT_TRUE(Player::seen("QuitPopup.png"));
}

TEST(Title, FollowsTheSplashAndLeadsOnOnceItsButtonsAreOut) {
    Player player;
    player.wait(5.9);
    player.shot("splash");
    EXPECT_EQ(nameOfStage(), "SplashScreen");
    player.wait(2);
    // At 7.9 seconds the title is up but its buttons are not out, so this tap must do nothing.
    player.tap(kPlay);
    EXPECT_EQ(nameOfStage(), "MainScreen");
    player.wait(1.5);
    player.tap(kPlay);
    EXPECT_EQ(nameOfStage(), "Character_Selection");
}

TEST(Title, StartsTheMusicOnTheFirstVisitOnly) {
    Player player{Screen::Title};
    player.wait(0.9);
    EXPECT_THAT(audio().music(), IsEmpty());
    player.wait(0.2);
    EXPECT_EQ(audio().music(), "music_background.mp3");
    EXPECT_EQ(audio().musicVolume(), 0.1);

    // Differs from the starting 0.1, so a second start of the music would show in the volume.
    audio().setMusicVolume(0.5);
    player.jumpTo(Screen::Title);
    player.wait(2);
    EXPECT_EQ(audio().musicVolume(), 0.5);
}

TEST(Title, TheSoundButtonSwitchesTheMusicAndRemembersIt) {
    Player player{Screen::Title};
    player.wait(3);
    player.tap("SettingItem3.png");
    EXPECT_EQ(audio().musicVolume(), 0);
    EXPECT_EQ(audio().effectsVolume(), 1);

    player.jumpTo(Screen::Title);
    player.wait(3);
    player.tap("SettingItem4.png");
    EXPECT_EQ(audio().musicVolume(), 0.05);
    EXPECT_TRUE(Player::seen("SettingItem3.png"));
}

TEST(Title, TheOtherButtonsLeadOutOfTheGame) {
    Player player{Screen::Title};
    player.wait(3.1);
    // The privacy button is tapped twice running, yet its page may open just once.
    for (const char* button :
         {"MS_Rate.png", "MS_Share.png", "mainscreen_moreapp.png", "Privacy_Policy.png", "Privacy_Policy.png"}) {
        player.tap(button);
    }
    player.pressBack(); // too soon after the privacy button
    player.wait(1);

    EXPECT_THAT(player.host.openedUrls,
                ElementsAre(settings::kStorePage, settings::kDeveloperPage, settings::kPrivacyPage));
    EXPECT_THAT(player.host.sharedLinks, ElementsAre(settings::kStorePage));
    EXPECT_FALSE(Player::seen("QuitPopup.png"));
}

TEST(Title, TheQuitPopupCoversTheButtonsUntilItIsAnswered) {
    Player player{Screen::Title};
    player.wait(3);
    openQuitPopup(player);
    player.tap("MS_Rate.png");
    EXPECT_THAT(player.host.openedUrls, IsEmpty());

    player.tap(kNo);
    player.wait(0.9);
    EXPECT_FALSE(Player::seen("QuitPopup.png"));
    EXPECT_THAT(Player::all<ColorLayer>(), IsEmpty());
    EXPECT_FALSE(player.host.quitting);

    openQuitPopup(player);
    player.tap(kYes);
    player.wait(0.25);
    EXPECT_TRUE(player.host.quitting);
}

TEST(Title, OnlyTheFirstOfTwoQuickAnswersCounts) {
    // Whichever answer comes first decides: a no followed by a yes must not quit, and the single
    // click shows that the second was ignored.
    for (const auto& [first, second] : {std::pair{kNo, kNo}, {kNo, kYes}, {kYes, kNo}}) {
        Player player{Screen::Title};
        player.wait(3);
        openQuitPopup(player);
        player.tap(first);
        player.wait(0.1);
        player.tap(second);
        player.wait(1);

        EXPECT_EQ(player.heard("click_btn.mp3"), 1);
        EXPECT_EQ(player.host.quitting, first == kYes);
        EXPECT_EQ(nameOfStage(), "MainScreen");
    }
}

} // namespace
} // namespace game
