/*
 * Checks the lemon battery level: tools that miss their target, the knife and its eight cuts in
 * the close-up, the change from lemons to wires, and the choice of a bulb. The automatic player
 * brings the level to a given tool, and the tests then steer the finger themselves, because
 * cutting depends on where a stroke starts and on whether the finger moves. Several rings share
 * one picture, so the helpers tell them apart by scale.
 */
#include "support/player.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kKnifeTarget{602, 594};

// The target ring is the one at scale 0.8. The result is null if there is none, so a caller that
// follows the pointer needs the ring to exist.
Sprite* targetRing() {
    for (Sprite* ring : Player::findAll("round_Indicator.png")) {
        if (ring->scale() == Vec2{0.8, 0.8}) {
            return ring;
        }
    }
    return nullptr;
}

void playUntilOffered(Player& player, const std::string& picture) {
    player.playUntil([&picture] { return Player::offered(picture); });
}

/// Plays until the close-up has faded in with `tool` ready.
Sprite* openCloseUpWith(Player& player, int tool) {
    const std::string picture = numbered("Science_Elec_Popup_PanelTool_%d.png", tool);
    playUntilOffered(player, picture);
    return Player::offered(picture);
}

TEST(LemonBattery, AMissedDropGoesHomeAtOnceWithoutASound) {
    Player player{Screen::LemonBattery};
    for (const char* picture : {"Science_Elec_PanelTool_1.png", "Science_Elec_PanelTool_5.png"}) {
        // The first tool of the lemon stage and the first of the wires, so both stages are
        // covered.
        SCOPED_TRACE(picture);
        playUntilOffered(player, picture);
        Sprite* tool = Player::offered(picture);
        const Vec2 home = tool->position();
        player.press(Player::centreOf(tool));
        // The ring leaves its parking place only while a tool is held, and must be back there
        // after the miss.
        EXPECT_FALSE(isParked(targetRing()));
        player.forgetSounds();
        player.slideTo({1000, 60});
        EXPECT_EQ(tool->position(), (Vec2{1000, 150})); // on the finger, which is held above the floor
        player.lift();
        EXPECT_EQ(tool->position(), home);
        EXPECT_TRUE(isParked(targetRing()));
        EXPECT_THAT(player.sounds(), IsEmpty());
        EXPECT_EQ(Player::offered(picture), tool);
    }
}

/// The eight marks of the slit, in the order of cutting, before any is cut.
std::vector<Vec2> cutMarks() {
    std::vector<Vec2> marks;
    for (const Sprite* mark : Player::findAll("round_Indicator.png")) {
        // The narrow, tall scale marks a ring as part of the slit.
        if (mark->scale() == Vec2{0.3, 2.0}) {
            marks.push_back(mark->position());
        }
    }
    return marks;
}

void placeTheKnife(Player& player) {
    player.drag(openCloseUpWith(player, 1), kKnifeTarget);
}

TEST(LemonBattery, TheKnifeIsHeldBehindTheFingerAndCutsOnlyWhileItMoves) {
    Player player{Screen::LemonBattery};
    Sprite* knife = openCloseUpWith(player, 1);
    player.press(Player::centreOf(knife));
    player.slideTo({300, 20});
    // The knife trails 30 to the left of the finger, 300 - 30 = 270, and is held at a height of
    // 130 although the finger is at 20.
    EXPECT_EQ(knife->position(), (Vec2{270, 130}));
    player.slideTo(kKnifeTarget);
    player.lift();
    EXPECT_TRUE(Player::seen("Sci_Elec_Popup_Lemon_2.png"));
    EXPECT_TRUE(Player::seen("Common_hand.png"));

    const std::vector<Vec2> marks = cutMarks();
    ASSERT_EQ(marks.size(), 8);
    player.press(marks[0]);
    player.wait(1);
    EXPECT_TRUE(Player::seen("Sci_Elec_Popup_Lemon_2.png")) << "a finger that does not move cuts nothing";
    EXPECT_FALSE(Player::seen("Common_hand.png"));
    for (int cut = 1; cut <= 3; ++cut) {
        // One unit of movement is enough for a cut. Three moves make three cuts and take the
        // picture from 2 to 5.
        player.moveTo(marks[0] + Vec2{cut, 0});
        player.wait(0.15);
    }
    player.lift();
    EXPECT_TRUE(Player::seen("Sci_Elec_Popup_Lemon_5.png"));

    // A stroke has to start at the next uncut mark. This one starts at a finished mark, so even
    // passing over mark 4 leaves the picture at 5.
    player.press(marks[0]); // already cut: nothing to resume there
    player.moveTo(marks[3]);
    player.wait(0.15);
    player.lift();
    EXPECT_TRUE(Player::seen("Sci_Elec_Popup_Lemon_5.png"));

    player.forgetSounds();
    // The index counts from 0, so `marks[3]` is the fourth mark, the next one due after three
    // cuts.
    player.press(marks[3]); // marks 4 and 5 are one spot, and still two cuts
    for (int cut = 1; cut <= 6; ++cut) {
        player.moveTo(marks[3] + Vec2{0, cut});
        player.wait(0.15);
        // Five cuts are left, which take the picture from 6 to 10. The sixth move finds no mark,
        // and the picture must stay at 10.
        EXPECT_TRUE(Player::seen(numbered("Sci_Elec_Popup_Lemon_%d.png", std::min(5 + cut, 10)))) << cut;
    }
    player.lift();
    // The five cuts fall at about 0, 0.15, 0.3, 0.45 and 0.6 s, so the sound fits at 0, 0.3 and
    // 0.6 s.
    EXPECT_EQ(player.heard("KniefNew.mp3"), 3) << "at most one every 0.3 s";
}

/// A hand that goes on touching and dragging in the close-up once the slit is whole, or once the nail is in, finds
/// neither a ninth mark nor a fourth tool.
TEST(LemonBattery, GesturesAfterTheLastCutAndTheLastToolFindNothing) {
    Player player{Screen::LemonBattery};
    for (int lemon = 1; lemon <= 4; ++lemon) {
        SCOPED_TRACE(lemon);
        placeTheKnife(player);
        const std::vector<Vec2> marks = cutMarks();
        player.press(marks.front());
        for (int move = 1; move <= 12; ++move) { // the last four after the slit is whole, before the close-up closes
            player.moveTo(marks.front() + Vec2{move, -move});
            player.wait(0.12);
        }
        player.lift();
        EXPECT_TRUE(Player::seen("Sci_Elec_Popup_Lemon_10.png"));

        player.drag(openCloseUpWith(player, 3), {365, 524});
        // Strokes at an empty spot, at the place where the tool was just dropped and at the old
        // first mark: none may start anything.
        for (const Vec2 point : {Vec2{509, 200}, Vec2{365, 524}, marks.front()}) {
            player.press(point);
            player.slideTo(point + Vec2{40, 40});
            player.lift();
        }
    }
    player.wait(1);
    EXPECT_TRUE(Player::offered("Science_Elec_PanelTool_5.png"));
    // Playing on to the end proves that the extra gestures have not left the level stuck.
    player.finishLevel();
}

TEST(LemonBattery, TheLastLemonBringsTheFiveWiresAtOnceWithoutPraise) {
    Player player{Screen::LemonBattery};
    for (int lemon = 1; lemon <= 4; ++lemon) {
        // The automatic player does the steps with the earlier tools; the test places just the
        // third one, which finishes the lemon.
        player.drag(openCloseUpWith(player, 3), {365, 524});
    }
    player.forgetSounds();
    player.wait(1.2);
    EXPECT_THAT(player.sounds(), IsEmpty());
    EXPECT_EQ(Player::allSeen("Science_Elec_PanelTool_[5-9].png").size(), 5);
    EXPECT_THAT(Player::allSeen("Science_Elec_PanelTool_[1-4].png"), IsEmpty());
    const Sprite* first = Player::find("Science_Elec_PanelTool_5.png");
    // Only the first wire pulses, as the hint for where to begin, although all five are already on
    // show.
    EXPECT_TRUE(first->busy()); // its pulse
    EXPECT_FALSE(Player::find("Science_Elec_PanelTool_6.png")->busy());
    EXPECT_EQ(Player::find("Science_Elec_Use_Lemon_*.png")->picture(), "Science_Elec_Use_Lemon_4.png");
}

class LemonBatteryBulb : public testing::TestWithParam<int> {};

TEST_P(LemonBatteryBulb, IsFreeOrOpensWithOneVideoForTheRestOfTheVisit) {
    const int bulb = GetParam();
    const std::string choice = numbered("Sci_Elec_Light_Popup_Light_%d.png", bulb);
    Player player{Screen::LemonBattery};
    playUntilOffered(player, "Science_Elec_PanelTool_10.png");
    player.tap("Science_Elec_PanelTool_10.png");
    player.wait(0.5);
    // Bulb 1 is free, while 2 to 4 open the video offer at the first tap.
    if (bulb != 1) {
        player.tap(choice);
        EXPECT_TRUE(state.IsVideoPopUpOpn);
        player.playUntil([] { return !state.isVideoPopup; });
        EXPECT_THAT(Player::allSeen("Video_Btn_?.png"), IsEmpty());
    }
    player.tap(choice);
    player.wait(0.8);
    const Sprite* light = Player::seen(numbered("Sci_Elec_UseLight_%d_1.png", bulb));
    ASSERT_TRUE(light);
    // The chosen bulb waits above its socket at 538; the tap below lowers it by 50 to 488 and
    // switches to its second picture.
    EXPECT_EQ(light->position(), (Vec2{501, 538}));
    EXPECT_EQ(targetRing()->position(), (Vec2{495, 487}));

    player.forgetSounds();
    player.tap(light);
    player.wait(0.6);
    EXPECT_TRUE(Player::seen("CommonDoneButton.png"));
    EXPECT_EQ(light->position(), (Vec2{501, 488}));
    EXPECT_EQ(light->picture(), numbered("Sci_Elec_UseLight_%d_2.png", bulb));
    EXPECT_EQ(player.heard("PARTICLE1.mp3"), 1);
    EXPECT_EQ(player.heardPraise(), 1);

    // Another bulb, once more: all are free now, or still only the first.
    player.tap("Science_Elec_PanelTool_10.png");
    player.wait(0.5);
    // Three locked bulbs keep their badges if no video was watched; after one video none are left.
    EXPECT_EQ(Player::allSeen("Video_Btn_?.png").size(), bulb == 1 ? 3 : 0);
    player.forgetSounds();
    player.tap("Sci_Elec_Light_Popup_Light_1.png");
    EXPECT_EQ(Player::find("Scie_Ele_Light_hint_Tran.png")->opacity(), 0);
    player.wait(0.8);
    player.tap(Player::seen("Sci_Elec_UseLight_1_1.png"));
    player.wait(1.2);
    EXPECT_TRUE(Player::seen("Sci_Elec_UseLight_1_2.png"));
    // Praise comes with the first bulb only. Changing it later still lights up and keeps the done
    // button, but without praise.
    EXPECT_EQ(player.heardPraise(), 0);
    EXPECT_TRUE(Player::seen("CommonDoneButton.png"));
}

// Runs bulbs 1 to 4, as the end of the range is excluded.
INSTANTIATE_TEST_SUITE_P(Bulbs, LemonBatteryBulb, testing::Range(1, 5));

} // namespace
} // namespace game
