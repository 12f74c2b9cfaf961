/*
 * Plays the burger kitchen by hand at fixed points to check what the automatic player would not
 * try: a missed drop, a tap just beside an item, fillings in the wrong order and a patty taken too
 * early. Most tests first skip ahead with `hurryToTheFillings`, which stops as soon as the bun is
 * offered and drags it into place.
 */
#include "support/player.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kSpinach{906, 271};
constexpr Vec2 kTomato{710, 373};
constexpr Vec2 kPattyInPan{244, 400};
constexpr Vec2 kCheese{742, 270};
constexpr Vec2 kCucumber{840, 374};
constexpr Vec2 kBurger{509, 452};

/// Leaves the patty no time to brown.
void hurryToTheFillings(Player& player) {
    player.playUntil([] { return Player::offered("Burger_Panel_Bred.png"); });
    player.drag(Vec2{529, 255}, {513, 380});
}

void tapAll(Player& player, std::initializer_list<Vec2> points) {
    for (const Vec2 point : points) {
        player.tap(point);
    }
}

TEST(Burger, AMissedDropGoesHomeInSilenceAndTheHandComesBack) {
    Player player{Screen::Burger};
    player.wait(2.1);
    player.forgetSounds();
    const Sprite* pan = Player::find("Burger_Panel_Pan.png");
    player.press(pan->position());
    player.slideTo({700, 60});
    // The finger is at 60, but the pan is held at 190 and goes no lower.
    EXPECT_NEAR(pan->y(), 190, 1e-6);
    EXPECT_FALSE(Player::seen("Common_hand.png"));
    player.lift();
    EXPECT_EQ(pan->position(), Vec2(7, 399));
    EXPECT_TRUE(Player::seen("Common_hand.png"));
    EXPECT_THAT(player.sounds(), ElementsAre("common tap.mp3"));
}

TEST(Burger, TheRingOnTheSpinachDoesNotServe) {
    Player player{Screen::Burger};
    hurryToTheFillings(player);
    player.wait(0.1);
    // A point 52 above the centre lies on the ring but outside the spinach. The two assertions
    // prove that before the tap relies on it.
    const Vec2 beside = kSpinach + Vec2{0, 52};
    ASSERT_TRUE(Player::seen("round_Indicator.png")->holds(beside));
    ASSERT_FALSE(Player::find("Burger_Panel_Palak.png")->holds(beside));
    player.forgetSounds();
    player.tap(beside);
    player.wait(1);
    EXPECT_THAT(player.sounds(), IsEmpty());
    EXPECT_TRUE(Player::offered("Burger_Panel_Palak.png"));
}

TEST(Burger, FillingsGoOnInTheirOrderAndLiftTheTopBun) {
    Player player{Screen::Burger};
    hurryToTheFillings(player);
    player.forgetSounds();
    // The right order is spinach, tomato, patty, cheese, cucumber. Of these eight taps only the
    // spinach and the tomato after it count, because the patty is still frying and blocks the
    // cheese.
    tapAll(player, {kCucumber, kCheese, kPattyInPan, kTomato, kSpinach, kPattyInPan, kTomato, kCheese});
    EXPECT_EQ(player.heard("common tap.mp3"), 2);
    EXPECT_THAT(audio().loopingEffects(), ElementsAre("fry.mp3"));

    player.wait(5.8);
    tapAll(player, {kPattyInPan, kCheese, kCucumber});
    player.wait(0.4);
    // The top bun rests at 445 plus a quarter of the patty's height plus a fifth of each of the
    // four slices.
    double height = 445 + Player::seen("Burger_Panel_Burger_Fry.png")->size().y / 4;
    for (const Sprite* slice : Player::allSeen("Burger_SetItem_[2356].png")) {
        height += slice->size().y / 5;
    }
    EXPECT_NEAR(Player::find("Burger_SetItem_7.png")->y(), height, 1e-6);
    // Four slices and the patty.
    EXPECT_EQ(player.heard("common put.mp3"), 5);
    EXPECT_THAT(audio().loopingEffects(), IsEmpty());
}

TEST(Burger, APattyTakenEarlyStaysRawAndSoDoesTheNext) {
    Player player{Screen::Burger};
    hurryToTheFillings(player);
    // The same order as above, but without the wait of 5.8 s before the patty.
    tapAll(player, {kSpinach, kTomato, kPattyInPan, kCheese, kCucumber});
    player.wait(1.6);
    player.tap(kBurger);
    player.wait(0.6);
    EXPECT_TRUE(Player::seen("Burger_SetItem_8.png"));

    hurryToTheFillings(player);
    EXPECT_THAT(Player::findAll("Burger_Panel_Burger_Fry.png"), IsEmpty());
}

} // namespace
} // namespace game
