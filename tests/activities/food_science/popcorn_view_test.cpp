/*
 * Checks the popcorn kitchen in detail: where missed drops return to, what is drawn in front of
 * what, the timing of the cooker, the flavour bottles and the choice of a box colour. The
 * automatic player covers the steps before the part under test, and the test then takes over with
 * drags and taps at fixed points. `expectServed` finishes a round by handing over the box and
 * looking for it with the customer.
 */
#include "support/player.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kOverTheCooker{248, 510};
constexpr Vec2 kOverTheBox{517, 560};
constexpr Vec2 kOnTheBox{521, 414};

void playUntilOffered(Player& player, const std::string& picture) {
    player.playUntil([&picture] { return Player::offered(picture); });
}

void playToTheColours(Player& player) {
    player.playUntil([] { return Player::seen("Popcorn_Popup.png"); });
    player.wait(1.5);
}

/// Serves the box, and expects the customer to leave with this picture.
void expectServed(Player& player, const std::string& picture) {
    player.wait(0.6);
    player.tap(kOnTheBox);
    player.wait(0.6);
    const auto sprites = Player::allSeen(picture);
    // The customer's copy is told apart by its half size; the same picture may be on show
    // elsewhere at another scale.
    EXPECT_EQ(std::ranges::count(sprites, Vec2{0.5, 0.5}, &Sprite::scale), 1) << picture;
}

TEST(Popcorn, EveryMissedDropGoesHomeAsItWas) {
    struct Case {
        const char* picture;
        double lowest;
    };
    Player player{Screen::Popcorn};
    // One player goes through all the cases, so they must stand in the order in which the level
    // offers the items.
    for (const auto& [picture, lowest] :
         {Case{"Burger_Panel_Oil.png", 150}, Case{"Popcorn_grill_Spoon.png", 205},
          Case{"Popcorn_PanelCornPackate.png", 205}, Case{"Popcorn_Dana_Taveto.png", 205},
          Case{"Popcorn_Cooker_Panel_Cap.png", 205}, Case{"Popcorn_Panel_FlavorBottol_5.png", 150}}) {
        SCOPED_TRACE(picture);
        playUntilOffered(player, picture);
        const Sprite* thing = Player::offered(picture);
        const Vec2 home = thing->position();
        player.forgetSounds();
        // A tap without a drag is a missed drop too. It gives the first of the two sounds expected
        // below, the press the second.
        player.tap(thing);
        player.press(Player::centreOf(thing));
        player.slideTo({700, 60});
        // The finger is at 60; each item stops at its own lowest height above that.
        EXPECT_NEAR(thing->y(), lowest, 1e-6);
        player.lift();
        EXPECT_EQ(Player::offered(picture), thing);
        EXPECT_EQ(thing->position(), home);
        EXPECT_TRUE(Player::seen("Common_hand.png"));
        EXPECT_FALSE(Player::seen("Arrow_Indication.png"));
        EXPECT_THAT(player.sounds(), ElementsAre("common tap.mp3", "common tap.mp3"));
    }
}

TEST(Popcorn, TheCornPacketPassesBehindWhatIsInTheCooker) {
    Player player{Screen::Popcorn};
    // The place in the parent's list of children stands for the drawing order: a higher index is
    // drawn later and so lies in front.
    const std::vector<Node*> counter = Player::find("PopCorn_Panle.png")->parent()->children();
    const auto drawn = [&counter](std::string_view picture) {
        return std::ranges::find(counter, Player::find(picture)) - counter.begin();
    };
    const auto packet = drawn("Popcorn_PanelCornPackate.png");
    for (const char* inside : {"Burger_Bottol_Oil_Ani_1.png", "Popcorn_CornPowder_1.png", "PopCorn_Corn_Use_Powder.png",
                               "Popcorn_cornAdd_Cooker_1.png", "Popcorn_cornMaking_Anim_1.png"}) {
        EXPECT_GT(drawn(inside), packet) << inside;
    }
    // The packet passes between the cooker and its contents, so the cooker itself must come
    // earlier.
    EXPECT_LT(drawn("Popcorn_Cooker_1.png"), packet);
}

TEST(Popcorn, PopsForEightSecondsAndTakesTwoScoops) {
    Player player{Screen::Popcorn};
    playUntilOffered(player, "Popcorn_Cooker_Panel_Cap.png");
    player.drag(Vec2{24, 405}, kOverTheCooker);
    // The clock must still be running after 6.8 s. By 8.1 s popping is over, and the tap on the
    // cooker has to work.
    player.wait(6.8);
    EXPECT_THAT(audio().loopingEffects(), ElementsAre("Time clock.mp3"));
    player.wait(1);
    EXPECT_FALSE(Player::seen("round_Indicator.png"));
    player.wait(0.3);
    player.tap(Vec2{248, 551});
    player.wait(0.6);

    // The first scoop leaves the box partly filled, with `Popcorn_Use_1.png`. The second must
    // replace that picture with the full one, not add to it.
    player.drag(Vec2{231, 278}, kOverTheCooker);
    player.wait(2.7);
    EXPECT_TRUE(Player::seen("Popcorn_Use_1.png"));
    EXPECT_FALSE(Player::seen("Popcorn_Full.png"));
    player.drag(Vec2{231, 278}, kOverTheCooker);
    player.wait(2.7);
    EXPECT_THAT(Player::allSeen("Popcorn_Use_?.png"), IsEmpty());
    EXPECT_TRUE(Player::seen("Popcorn_Full.png"));
}

TEST(Popcorn, OneTouchOnTwoBottlesPicksOnlyTheHigher) {
    Player player{Screen::Popcorn};
    playUntilOffered(player, "Popcorn_Panel_FlavorBottol_1.png");
    const Vec2 onBoth{710, 380};
    // Bottle 1 does hold the point, yet flavour 4 is the one used below, so the test proves a
    // choice between two real hits.
    ASSERT_TRUE(Player::find("Popcorn_Panel_FlavorBottol_1.png")->holds(onBoth));
    player.forgetSounds();
    player.press(onBoth);
    player.slideTo(kOverTheBox);
    // Six bottles have shadows; the one in the hand loses its shadow until it is back.
    EXPECT_EQ(Player::allSeen("Popcorn_Panel_FlavorBottol_Shadow.png").size(), 5);
    player.lift();
    player.wait(2.4);
    // A single tap sound shows that a single bottle was picked up.
    EXPECT_THAT(player.sounds(), ElementsAre("common tap.mp3", "salt.mp3", "salt.mp3", "salt.mp3"));
    EXPECT_EQ(Player::find("Popcorn_UseFlavor_4.png")->opacity(), 150);
    EXPECT_EQ(Player::allSeen("Popcorn_Panel_FlavorBottol_Shadow.png").size(), 6);

    player.tap(kOnTheBox);
    player.wait(1.5);
    player.tap("Popcorn_Popup_Box_color_1.png");
    expectServed(player, "Popcorn_UseFlavor_4.png");
    EXPECT_EQ(Player::find("PopCornBox_Shadow.png")->opacity(), 255);
}

class PopcornBoxColour : public testing::TestWithParam<int> {};

TEST_P(PopcornBoxColour, IsFreeOrOpensWithOneVideoForTheRestOfTheVisit) {
    // Colour 1 is free; 2 to 6 each need the video.
    const bool locked = GetParam() != 1;
    const std::string choice = numbered("Popcorn_Popup_Box_color_%d.png", GetParam());
    Player player{Screen::Popcorn};
    playToTheColours(player);
    if (locked) {
        // The first tap on a locked colour opens the offer instead of choosing, so the colour is
        // tapped again after the video.
        player.tap(choice);
        EXPECT_TRUE(state.IsVideoPopUpOpn);
        player.playUntil([] { return !state.isVideoPopup; });
    }
    player.tap(choice);
    expectServed(player, numbered("Popcorn_Use_Box_Front_%d.png", GetParam()));

    playToTheColours(player);
    // In the second round one video has freed every colour, not just the chosen one. Without a
    // video the five badges are still there.
    EXPECT_EQ(Player::allSeen("Video_Btn_?.png").size(), locked ? 0 : 5);
}

// The end of the range is excluded, so this runs colours 1 to 6.
INSTANTIATE_TEST_SUITE_P(Colours, PopcornBoxColour, testing::Range(1, 7));

} // namespace
} // namespace game
