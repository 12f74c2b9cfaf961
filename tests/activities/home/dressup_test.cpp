/*
 * Plays the dressing room, where night clothes go into a basket and a uniform is put on piece by
 * piece, and checks the order of the pieces, missed drops, idle behaviour and drawing order. The
 * parametrised test runs the whole level for four children and compares the end state with an
 * Outfit. The others stop at a chosen stage, by waiting or with playUntil, and try something that
 * must fail or be undone. What the child wears is read from the visible sprites' picture names.
 */
#include "support/player.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

constexpr Vec2 kBasket{122, 280};

// One child's expected run. The two garment counts add up to the praise: child 2 takes off 3 and
// puts on 6, so 9 is expected.
struct Outfit {
    int child;
    int nightClothes;
    std::vector<std::string> uniform; ///< from the inside out
};

// GoogleTest finds this by argument-dependent lookup and prints the child's number instead of the
// struct's raw bytes.
void PrintTo(const Outfit& outfit, std::ostream* out) {
    *out << outfit.child;
}

std::vector<std::string> uniformOnShow() {
    std::vector<std::string> garments;
    for (const Sprite* worn : Player::allSeen("DP_Char_?_Use_set_*")) {
        const std::string& name = worn->picture();
        // Keeps what stands between the last underscore and the dot: "DP_Char_2_Use_set_Coat.png"
        // gives "Coat". The underscore is looked up in the full name, so the extension must not
        // contain one.
        garments.push_back(name.substr(0, name.find('.')).substr(name.rfind('_') + 1));
    }
    return garments;
}

bool looksUnhappy() {
    return Player::seen("*_Face_Sad.png") || Player::seen("*_Face_Scered.png");
}

class DressingEachChild : public testing::TestWithParam<Outfit> {};

TEST_P(DressingEachChild, EndsInTheWholeUniformAndOpensTheWayToSchool) {
    const Outfit& outfit = GetParam();
    Player player{Screen::DressingRoom, outfit.child};
    player.finishLevel();

    // The comparison is ordered, so a garment worn in the wrong layer fails even when the set is
    // complete.
    EXPECT_THAT(uniformOnShow(), ElementsAreArray(outfit.uniform));
    EXPECT_THAT(Player::allSeen("*_Night_*"), IsEmpty());
    EXPECT_TRUE(Player::seen("DP_Door_Close.png"));
    EXPECT_FALSE(Player::seen("Common_hand.png"));
    EXPECT_EQ(player.heard("put in dust bin.mp3"), outfit.nightClothes);
    EXPECT_EQ(player.heardPraise(), outfit.nightClothes + std::ssize(outfit.uniform));
    EXPECT_EQ(store().getInt("WhichLevelComplete"), 5);
    EXPECT_EQ(store().getInt("FirstFourLevelComplete_6"), 1);
}

// The order differs between children: child 4's shirt comes last, over the rest, while the others'
// comes first.
INSTANTIATE_TEST_SUITE_P(Children, DressingEachChild,
                         testing::Values(Outfit{1, 3, {"Shirt", "Pent", "Ribbon", "Socks", "Shoes"}},
                                         Outfit{2, 3, {"Shirt", "Pent", "Ribbon", "Coat", "Socks", "Shoes"}},
                                         Outfit{3, 2, {"Shirt", "Coat", "Socks", "Shoes"}},
                                         Outfit{4, 2, {"Pent", "Socks", "Shoes", "Shirt"}}));

TEST(DressingRoom, AMissedGarmentGoesBackAndTheHintReturns) {
    Player player{Screen::DressingRoom};
    player.wait(1.6);
    Sprite* top = Player::find("DP_Char_1_Use_Night_Shirt.png");
    player.press(top->position());
    player.slideTo({800, 40});
    // The finger went down to 40, but the garment stops at 200.
    EXPECT_NEAR(top->y(), 200, 1e-6);
    EXPECT_TRUE(Player::seen("common_ArrowIndication.png"));
    EXPECT_FALSE(Player::seen("Common_hand.png"));
    player.lift();
    // Night clothes need a moment to get back, so the position is compared after a wait and with a
    // tolerance.
    player.wait(0.25);
    EXPECT_EQ(Player::offered("DP_Char_1_Use_Night_Shirt.png"), top);
    EXPECT_LT(distance(top->position(), {599, 482}), 1e-6);
    EXPECT_FALSE(Player::seen("common_ArrowIndication.png"));
    EXPECT_TRUE(Player::seen("Common_hand.png"));

    player.playUntil([] { return Player::offered("DP_Char_1_Shirt_Thumb.png"); });
    // Clears what was heard so far, so that the list below holds just the sounds of one missed
    // drag.
    player.forgetSounds();
    player.drag(Player::find("DP_Char_1_Shirt_Thumb.png"), {100, 200});
    EXPECT_EQ(Player::find("DP_Char_1_Shirt_Thumb.png")->position(), Vec2(342, 630));
    EXPECT_THAT(player.sounds(), ElementsAre("common tap.mp3", "Tool Entry & Exit 1.mp3"));
    EXPECT_TRUE(Player::seen("Common_hand.png"));
}

TEST(DressingRoom, SlippersCannotBeSnatchedBackOnTheirWayIntoTheBasket) {
    Player player{Screen::DressingRoom, 3};
    player.wait(1.6);
    Sprite* slippers = Player::find("DP_Char_3_Use_Night_Shoes.png");
    player.drag(slippers, kBasket);
    // The slippers are still on their way after the drop. The second press, hold and drop must not
    // bin or praise them again.
    player.press(slippers->position());
    player.wait(0.6);
    player.slideTo(kBasket);
    player.lift();
    player.wait(0.6);

    EXPECT_EQ(player.heard("put in dust bin.mp3"), 1);
    EXPECT_EQ(player.heardPraise(), 1);
}

TEST(DressingRoom, EachThingWaitsForItsTurn) {
    Player player{Screen::DressingRoom, 2};
    // Taps and reports whether neither answering sound was added. Adding up both counts lets one
    // helper serve garments and the door.
    const auto ignores = [&player](const char* picture) {
        const int before = player.heard("common tap.mp3") + player.heard("fridge_Door.mp3");
        player.tap(picture);
        return player.heard("common tap.mp3") + player.heard("fridge_Door.mp3") == before;
    };
    // At 1.3 s it is too early even for the first garment, which the other tests pick up at 1.6 s.
    player.wait(1.3);
    EXPECT_TRUE(ignores("DP_Char_2_Use_Night_Shirt.png"));
    player.wait(1);
    EXPECT_TRUE(ignores("DP_Char_2_Shirt_Thumb.png"));

    player.playUntil([] { return Player::offered("DP_Char_2_Shirt_Thumb.png"); });
    EXPECT_TRUE(ignores("DP_Char_2_Panel_Ribbon.png"));
    player.playUntil([] { return Player::seen("DP_Char_2_Use_set_Coat.png"); });
    player.wait(1);
    EXPECT_TRUE(ignores("DP_Door_Close.png"));
    EXPECT_TRUE(ignores("DP_Char_2_Panel_Socks.png"));

    player.playUntil([] { return Player::seen("DP_Door_Open.png"); });
    // The open door is not enough: the shoes still have to wait for the socks.
    EXPECT_TRUE(ignores("DP_Char_2_Panel_Shoes.png"));
}

TEST(DressingRoom, TheChildFretsAfterThirtySecondsWithoutATouch) {
    Player player{Screen::DressingRoom};
    EXPECT_FALSE(player.waitUntil(looksUnhappy, 29));
    // A tap on an empty spot restarts the idle clock. Nearly 59 s pass in total without a sad
    // face, and the two waits that follow place the change between 29.9 and 30.1 s after this
    // touch.
    player.tap({900, 400});
    EXPECT_FALSE(player.waitUntil(looksUnhappy, 29.9));
    EXPECT_TRUE(player.waitUntil(looksUnhappy, 0.2));
    player.wait(2.1);
    EXPECT_FALSE(looksUnhappy());
}

TEST(DressingRoom, TheTieHangsInFrontOfTheDoorAndComesBackHigherUp) {
    Player player{Screen::DressingRoom};
    const auto drawnAfter = [](const Sprite* front, const Sprite* back) {
        // The list is in drawing order, so the sprite found later covers the other; both must be
        // in it.
        const std::vector<Sprite*> order = Player::all<Sprite>();
        return std::ranges::find(order, front) > std::ranges::find(order, back);
    };
    Sprite* tie = Player::find("DP_Char_1_Panel_Ribbon.png");
    EXPECT_EQ(tie->z(), 0);
    EXPECT_TRUE(drawnAfter(tie, Player::find("DP_Door_Close.png")));
    EXPECT_TRUE(drawnAfter(Player::find("DP_Door_Close.png"), Player::find("DP_Char_1_Panel_Socks.png")));
    EXPECT_TRUE(drawnAfter(Player::find("DP_Door_Close.png"), Player::find("DP_Char_1_Panel_Shoes.png")));

    player.playUntil([] { return Player::offered("DP_Char_1_Panel_Ribbon.png"); });
    player.drag(tie, {100, 650});
    EXPECT_EQ(tie->position(), Vec2(244, 472));
    // The missed drag leaves the tie at z 2 instead of the 0 it started with.
    EXPECT_EQ(tie->z(), 2);
}

} // namespace
} // namespace game
