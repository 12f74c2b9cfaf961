/*
 * Plays the bathroom scene through a simulated player and checks what it stores, sounds and draws.
 * A test builds its own Player on Screen::Bathroom, waits or lets playUntil bring the level to the
 * wanted stage, and then acts with taps or with press, move and lift. Results are read back from
 * sprites looked up by picture name, from the sounds the player heard, and from the global store()
 * and audio(). Since the stages depend on elapsed time, the waits before an action are part of
 * what is tested.
 */
#include "support/player.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The parameter is the child's number, handed to Player and put into picture names.
class BathroomWithEachChild : public testing::TestWithParam<int> {};

TEST_P(BathroomWithEachChild, IsFinishedByTouchesAndOpensTheBedroom) {
    Player player{Screen::Bathroom, GetParam()};
    player.finishLevel();

    EXPECT_EQ(store().getInt("FirstFourLevelComplete_2"), 1);
    EXPECT_EQ(store().getInt("WhichLevelComplete"), 2);
    EXPECT_EQ(player.heard("drink.mp3"), 2);
    EXPECT_EQ(player.heard("Teeth_WaterPour.mp3"), 2);
    EXPECT_EQ(player.heardPraise(), 10);
    EXPECT_EQ(player.heard("PARTICLE1.mp3"), 12); // the two flights home earn a burst, but no praise
    // The water sound loops while the tap runs, so an empty list shows that finishing the level
    // also stopped it.
    EXPECT_THAT(audio().loopingEffects(), IsEmpty());
}

// Range leaves out its end, so the children are 1 to 4, and both TEST_P bodies of the fixture run
// for them.
INSTANTIATE_TEST_SUITE_P(Children, BathroomWithEachChild, testing::Range(1, 5));

TEST_P(BathroomWithEachChild, ShowsTheWholeHeadInTheWindow) {
    Player player{Screen::Bathroom, GetParam()};
    // y grows upwards, so top() is the highest point of the face; it may touch 768 but not pass
    // it.
    EXPECT_LE(Player::find(numbered("Brushview_Char%d_Face.png", GetParam()))->box().top(), 768);
}

/// The colours of the window over the upper part of both tap knobs.
std::vector<Color> tapKnobs(Player& player) {
    // A single frame serves both knobs, so the samples of one call belong to the same moment.
    const Image window = player.frame();
    std::vector<Color> colours;
    for (const Vec2 knob : {Vec2{448, 305}, Vec2{577, 306}}) {
        // Seven columns by six rows give 42 samples a knob, 84 in all, in a fixed order that lets
        // two results be compared element by element.
        for (double dx = -12; dx <= 12; dx += 4) {
            for (double dy = 0; dy <= 20; dy += 4) {
                const Vec2 pixel = director().worldToWindow(Player::stage().toWorld()(knob + Vec2{dx, dy}));
                colours.push_back(window.at(static_cast<int>(pixel.x), static_cast<int>(pixel.y)));
            }
        }
    }
    return colours;
}

TEST(Bathroom, TheBrushAndItsOutlineByTheBasinLeaveTheTapKnobsInView) {
    Player player{Screen::Bathroom};
    player.wait(2.6);
    // The reference is taken before a tool is touched; both later samples must equal it exactly.
    const std::vector<Color> bare = tapKnobs(player);

    Sprite* brush = Player::find("Brushview_PanelTool_1.png");
    player.press(Player::centreOf(brush));
    player.slideTo({300, 500});
    ASSERT_TRUE(Player::seen("BrushView_UseTool_1.png")) << "the outline shows where the brush goes";
    EXPECT_EQ(tapKnobs(player), bare);

    player.slideTo({510, 340});
    player.lift();
    player.wait(0.5);
    player.drag(Player::find("Brushview_PanelTool_2.png"), {500, 360});
    player.wait(2.5);
    ASSERT_TRUE(Player::offered("BrushView_UseTool_1.png")) << "the brush lies there with paste on it";
    EXPECT_EQ(tapKnobs(player), bare);
}

TEST(Bathroom, OnlyTheNextToolCanBePickedAndAMissSendsItBack) {
    Player player{Screen::Bathroom};
    Sprite* brush = Player::find("Brushview_PanelTool_1.png");
    player.wait(2.3);
    player.forgetSounds();
    // At 2.3 s the brush does not answer yet, so this tap is silent. After 0.3 s more it can be
    // picked, and the silence of the second tool then comes from its turn and not from the early
    // moment.
    player.tap(brush);
    player.wait(0.3);
    player.tap("Brushview_PanelTool_2.png");
    EXPECT_THAT(player.sounds(), IsEmpty());

    player.press(Player::centreOf(brush));
    player.slideTo({300, 100});
    EXPECT_NEAR(brush->y(), 120, 1e-6); // 80 below a finger that counts as 200 high
    EXPECT_TRUE(Player::seen("BrushView_UseTool_1.png"));
    player.lift();
    EXPECT_EQ(brush->position(), Vec2(190, 249));
    EXPECT_FALSE(Player::seen("BrushView_UseTool_1.png"));
    EXPECT_THAT(player.sounds(), ElementsAre("common tap.mp3"));
}

TEST(Bathroom, BrushingTakes250StrokesHoweverOftenTheFingerLifts) {
    Player player{Screen::Bathroom};
    player.playUntil([] { return Player::offered("BrushView_UseTool_1.png"); });
    Sprite* brush = Player::find("BrushView_UseTool_1.png");
    const auto scrub = [&](int strokes) {
        player.press(Player::centreOf(brush));
        player.moveTo({900, 700}); // off the teeth: counts for nothing
        for (int i = 0; i < strokes; ++i) {
            // The x alternates between 677 and 678, so each move really changes the position and
            // counts as one stroke.
            player.moveTo({677 + i % 2, 490});
        }
        player.lift();
    };

    scrub(100);
    EXPECT_EQ(Player::find("BrushView_Use_Foam_Theeth.png")->opacity(), 100);
    EXPECT_EQ(Player::find("BrushView_Theeth_Dirt.png")->opacity(), 156);
    EXPECT_TRUE(Player::seen("Common_hand.png"));
    // 100 and 149 make 249, one short of the goal; the single stroke below completes it, which
    // proves that lifting keeps the count.
    scrub(149);
    EXPECT_FALSE(Player::offered("BrushView_WaterNal_OpenBtn.png"));
    scrub(1);
    EXPECT_TRUE(Player::offered("BrushView_WaterNal_OpenBtn.png"));
}

TEST(Bathroom, TheHintRingIsDrawnOverEverythingAndTheBurstsOverTheTowel) {
    Player player{Screen::Bathroom};
    const std::vector<Node*> order = Player::all<Node>();
    // A larger index means drawn later, hence on top. A node missing from the list would get
    // order.size(), as if it lay over everything.
    const auto place = [&order](const Node* node) { return std::ranges::find(order, node) - order.begin(); };
    const Sprite* ring = Player::find("round_Indicator.png");
    const Sprite* towel = Player::find("Brushview_UseTool_5_1.png");
    std::vector<const Node*> effects; // the two bursts and the bubbles
    for (const ParticleSystem* particles : Player::all<ParticleSystem>()) {
        if (particles->parent() == &Player::stage()) {
            effects.push_back(particles);
        }
    }
    // Without this check an empty list would let the loop below pass untested.
    ASSERT_EQ(effects.size(), 3U);
    for (const Node* effect : effects) {
        EXPECT_GT(place(effect), place(towel));
        EXPECT_LT(place(effect), place(ring));
    }
    EXPECT_LT(place(Player::find("Common_hand.png")), place(ring));
    EXPECT_LT(place(Player::find("common_progressbarBack.png")), place(ring));
}

TEST(Bathroom, TheTapRunsForThreeSecondsBeforeItCanBeClosed) {
    Player player{Screen::Bathroom};
    player.playUntil([] { return Player::offered("BrushView_WaterNal_OpenBtn.png"); });
    player.tap("BrushView_WaterNal_OpenBtn.png");
    player.wait(2.8);
    // Too early at 2.8 s: the tap is ignored and the water goes on. The wait below completes the
    // three seconds.
    player.tap("BrushView_WaterNal_CloseBtn.png");
    EXPECT_THAT(audio().loopingEffects(), ElementsAre("Teeth_WaterPour.mp3"));
    player.wait(0.2);
    player.tap("BrushView_WaterNal_CloseBtn.png");
    EXPECT_THAT(audio().loopingEffects(), IsEmpty());
}

} // namespace
} // namespace game
