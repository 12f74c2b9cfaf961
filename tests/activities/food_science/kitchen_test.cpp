/*
 * Runs one scenario against both kitchens, with their differences held in `KitchenCase`. The
 * automatic player serves four customers, each worth a quarter of the progress bar, and the test
 * checks the queue, the bar, the praise and the end of the level.
 */
#include "engine/progress_bar.h"
#include "support/player.h"

#include <gmock/gmock.h>

namespace game {
namespace {

struct KitchenCase {
    const char* name;
    Screen screen;
    const char* firstItem;
    // Checked from both sides: for 2 s, the first item must be missing at 1.8 s and offered at 2.1
    // s.
    Seconds opensAfter;
    int praises;
};

class EitherKitchen : public testing::TestWithParam<KitchenCase> {};

double placeOf(int customer) {
    return Player::find(numbered("DP_Character_%d.png", customer))->parent()->x();
}

TEST_P(EitherKitchen, ServesTheQueueInTurnAndEndsTheLevel) {
    Player player{GetParam().screen};
    const auto* bar = dynamic_cast<ProgressBar*>(Player::find("common_progressbarFront.png"));
    player.wait(GetParam().opensAfter - 0.2);
    EXPECT_FALSE(Player::offered(GetParam().firstItem));
    player.wait(0.3);
    EXPECT_TRUE(Player::offered(GetParam().firstItem));
    player.wait(3);

    constexpr std::array kServedAt{-78, -50, -15, 14};
    for (int customer = 1; customer <= kChildCount; ++customer) {
        EXPECT_NEAR(placeOf(customer), kServedAt.at(customer - 1), 1e-6);
        EXPECT_EQ(Player::allSeen("*_Thinking*.png").size(), 1);
        // The extra 1 tells new progress from the resting value. For customer 2 the bar already
        // stands at 25, so the wait ends above 26, and a second later it must read 50.
        player.playUntil([&] { return bar->percent() > 25 * (customer - 1) + 1; });
        player.shot("served");
        player.wait(1);
        EXPECT_NEAR(bar->percent(), 25 * customer, 1e-6);
        EXPECT_FALSE(Player::levelHasEnded());
    }
    // The full bar does not end the level at once; the loop has just checked that it was still
    // running.
    player.wait(1);
    EXPECT_TRUE(Player::levelHasEnded());
    EXPECT_TRUE(state.IsSubViewDone);
    EXPECT_EQ(player.heardPraise(), GetParam().praises);
    EXPECT_THAT(audio().loopingEffects(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Kitchens, EitherKitchen,
                         testing::Values(KitchenCase{"Burger", Screen::Burger, "Burger_Panel_Pan.png", 2, 1 + 4 * 9},
                                         KitchenCase{"Popcorn", Screen::Popcorn, "Burger_Panel_Oil.png", 4, 4 * 10}),
                         [](const auto& each) { return each.param.name; });

} // namespace
} // namespace game
