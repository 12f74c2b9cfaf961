/*
 * Drives the lava experiment through a simulated player, by touches and waits, and checks the
 * sprites, the sounds and the shared `state`. The tools come out in turn, so a test that starts
 * further on first plays until the tool it needs is armed, and then takes over by hand. From there
 * the tests count the scoops of sand, measure how far above the finger a thing is held, follow one
 * colour from its bottle to the eruption, and change the colour in mid-choice.
 */
#include "support/player.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kOnTheTable{502, 424};
constexpr Vec2 kSandBox{913, 448};
constexpr Vec2 kScoopTarget{497, 523};

// Rings share one picture, so the target's ring is told apart by its exact scale of 0.8 both ways.
// Null when no ring has that scale.
Sprite* targetRing() {
    for (Sprite* ring : Player::findAll("round_Indicator.png")) {
        if (ring->scale() == Vec2{0.8, 0.8}) {
            return ring;
        }
    }
    return nullptr;
}

/// Plays until the thing can be picked and pulses, which it does only in its turn.
void playUntilArmed(Player& player, const std::string& picture) {
    // Null is checked before busy() because nothing may be on offer yet while the earlier steps
    // are played.
    player.playUntil([&picture] {
        const Sprite* thing = Player::offered(picture);
        return thing && thing->busy();
    });
}

/// Taps the sand box, and waits for the full scoop to come out.
Sprite* takeAScoop(Player& player) {
    // Earlier sounds are dropped so that the count of 1 below belongs to this tap alone.
    player.forgetSounds();
    player.tap(kSandBox);
    EXPECT_EQ(player.heard("common tap.mp3"), 1);
    player.wait(1.7);
    // Null if no scoop is on offer after 1.7 s, so callers assert on the result before they drag
    // it.
    return Player::offered("Scie_Lava_Move_Tool_2_1.png");
}

TEST(Lava, TheGlassTakesEightScoopsOfSandBeforeTheOtherToolsComeOut) {
    Player player{Screen::Lava};
    player.wait(0.3);
    EXPECT_EQ(Player::allSeen("Scie_Lava_PanelTool_?.png").size(), 2);
    // A quick hand: the glass down and the box tapped before the glass would have begun to pulse.
    player.drag(Player::find("Scie_Lava_PanelTool_1.png"), kOnTheTable);
    EXPECT_TRUE(Player::seen("Scie_Lava_Glass_Use.png"));
    Sprite* scoop = takeAScoop(player);
    ASSERT_TRUE(scoop);

    player.drag(scoop, {200, 500}); // a miss counts for nothing
    EXPECT_EQ(scoop->position(), (Vec2{910, 454}));
    EXPECT_FALSE(Player::seen("Sci_Lava_Send_Anim_*.png"));
    for (int scoops = 1; scoops <= 8; ++scoops) {
        SCOPED_TRACE(scoops);
        // A scoop is held 65 above the finger, so the finger goes to y 523 - 65 = 458 to bring the
        // scoop itself to 523.
        player.drag(scoop, kScoopTarget - Vec2{0, 65});
        player.wait(0.1);
        // The sand picture carries the count: after the third scoop it must be
        // Sci_Lava_Send_Anim_3.png.
        EXPECT_EQ(Player::findAll("Sci_Lava_Send_Anim_*.png").front()->picture(),
                  numbered("Sci_Lava_Send_Anim_%d.png", scoops));
        EXPECT_EQ(Player::allSeen("Scie_Lava_PanelTool_?.png").size(), 1) << "only the box is out";
        player.wait(0.3);
        if (scoops == 1) {
            player.forgetSounds();
            player.tap(Vec2{820, 300}); // on the box, but not on the scoop that sticks out of it
            player.wait(1.7);
            EXPECT_FALSE(Player::offered("Scie_Lava_Move_Tool_2_1.png"));
            EXPECT_EQ(player.heard("common tap.mp3"), 0);
        }
        // One scoop was taken before the loop and seven are taken in it, which makes the eight.
        // After the last one the box is left alone, so the other tools can come out.
        if (scoops < 8) {
            ASSERT_TRUE(takeAScoop(player));
        }
    }
    player.wait(0.2);
    EXPECT_EQ(Player::allSeen("Scie_Lava_PanelTool_?.png").size(), 5);
    // The tools appear before their turn begins: tool 3 is still at rest here and pulses by 0.4 s
    // later.
    EXPECT_FALSE(Player::find("Scie_Lava_PanelTool_3.png")->busy());
    player.wait(0.4);
    EXPECT_TRUE(Player::find("Scie_Lava_PanelTool_3.png")->busy()) << "it pulses";
}

TEST(Lava, EachThingIsCarriedAtItsHeightAboveTheFinger) {
    struct Case {
        const char* picture;
        // How far above the finger the thing is held, in y.
        double lift;
    };
    Player player{Screen::Lava};
    for (const auto& [picture, lift] :
         {Case{"Scie_Lava_PanelTool_1.png", 0}, Case{"Scie_Lava_Move_Tool_2_1.png", 65},
          Case{"Scie_Lava_PanelTool_3.png", 0}, Case{"Scie_Lava_Move_Bottol_Color_?.png", 55}}) {
        SCOPED_TRACE(picture);
        playUntilArmed(player, picture);
        Sprite* thing = Player::offered(picture);
        const Vec2 home = thing->position();
        player.forgetSounds();
        player.press(Player::centreOf(thing));
        player.slideTo({1000, 40});
        // The finger is at y 40, but the thing stays as high as if the finger were at 150. The
        // lift is added after that limit, so the scoop is at 150 + 65 = 215 and not at 40 + 65 =
        // 105.
        EXPECT_EQ(thing->position(), (Vec2{1000, 150 + lift}));
        player.lift();
        EXPECT_EQ(thing->position(), home);
        EXPECT_THAT(player.sounds(), ElementsAre("common tap.mp3")) << "a tap as it is picked, and a silent return";
        EXPECT_TRUE(isParked(targetRing()));
        // The same sprite must still be on offer, since the next round plays on from here with the
        // same player.
        EXPECT_EQ(Player::offered(picture), thing);
    }
}

// The parameter is the number of the colour, from 1 to 6.
class LavaColour : public testing::TestWithParam<int> {};

TEST_P(LavaColour, IsFreeOrOpensWithOneVideoAndColoursTheEruption) {
    constexpr std::array<Color, 6> kTints{
        {{218, 48, 52}, {248, 45, 164}, {170, 50, 248}, {40, 90, 250}, {30, 200, 40}, {220, 90, 35}}};
    const int colour = GetParam();
    const std::string choice = numbered("Scie_Lava_Color_Bottol_%d.png", colour);
    Player player{Screen::Lava};
    playUntilArmed(player, "Scie_Lava_PanelTool_6.png");
    player.tap("Scie_Lava_PanelTool_6.png");
    player.wait(0.5);
    if (colour != 1) {
        // On a locked colour the first tap opens the video offer and chooses nothing. The tap
        // after the video makes the choice.
        player.tap(choice);
        EXPECT_TRUE(state.IsVideoPopUpOpn);
        player.playUntil([] { return !state.isVideoPopup; });
        EXPECT_THAT(Player::allSeen("Video_Btn_?.png"), IsEmpty());
    }
    player.tap(choice);
    // Colours count from 1 and the array from 0, so colour 4 is compared with kTints[3], {40, 90,
    // 250}. The tint is set by the tap itself, before the bottle comes out.
    EXPECT_EQ(Player::find("Sci_Lava_Anim_1.png")->tint(), kTints.at(colour - 1));
    player.wait(0.8);
    const Sprite* bottle = Player::offered(numbered("Scie_Lava_Move_Bottol_Color_%d.png", colour));
    ASSERT_TRUE(bottle);

    player.forgetSounds();
    // The bottle is held 55 above the finger, so the finger stops at y 514 to bring it to 569.
    player.drag(bottle, Vec2{502, 569} - Vec2{0, 55});
    player.wait(0.8);
    EXPECT_FALSE(Player::allSeen(numbered("Scie_Lava_Color_Drop_%d.png", colour)).empty());
    player.wait(1.5);
    EXPECT_EQ(player.heard("Drop.mp3"), 5);

    playUntilArmed(player, "Scie_Lava_PanelTool_7.png");
    player.drag(Player::offered("Scie_Lava_PanelTool_7.png"), {502, 569});
    player.wait(5.3);
    const auto particles = Player::all<ParticleSystem>();
    EXPECT_TRUE(std::ranges::any_of(particles, [colour](const ParticleSystem* lava) {
        return lava->file() == numbered("Lava_Particle_%d.plist", colour) && lava->emitting();
    }));
    for (int frame = 1; frame <= 6; ++frame) {
        player.shot("erupting");
        player.wait(0.6);
    }
    // The pattern accepts frame 11 or 12, so the check holds whichever of the two is on show.
    EXPECT_TRUE(Player::seen("Sci_Lava_Anim_1[12].png"));
    EXPECT_THAT(audio().loopingEffects(), IsEmpty());
    player.finishLevel();
}

// Range leaves out its end, so this gives 1 to 6, one for each tint.
INSTANTIATE_TEST_SUITE_P(Colours, LavaColour, testing::Range(1, 7));

TEST(Lava, TheLastOfTwoQuickChoicesWins) {
    Player player{Screen::Lava};
    playUntilArmed(player, "Scie_Lava_PanelTool_6.png");
    player.tap("Scie_Lava_PanelTool_6.png");
    player.wait(0.5);
    player.tap("Scie_Lava_Color_Bottol_2.png"); // its badge
    player.playUntil([] { return !state.isVideoPopup; });
    player.tap("Scie_Lava_Color_Bottol_2.png");
    player.wait(0.2);
    // The second choice comes 0.2 s after the first, well within the 0.8 s allowed for a bottle to
    // come out.
    player.tap("Scie_Lava_Color_Bottol_4.png");
    EXPECT_EQ(Player::find("Sci_Lava_Anim_1.png")->tint(), (Color{40, 90, 250}));
    player.wait(0.8);
    const Sprite* bottle = Player::offered("Scie_Lava_Move_Bottol_Color_4.png");
    ASSERT_TRUE(bottle);
    player.drag(bottle, Vec2{502, 569} - Vec2{0, 55});
    player.wait(1);
    EXPECT_FALSE(Player::allSeen("Scie_Lava_Color_Drop_4.png").empty());
    EXPECT_THAT(Player::allSeen("Scie_Lava_Color_Drop_2.png"), IsEmpty());
}

} // namespace
} // namespace game
