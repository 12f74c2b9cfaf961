#include "activities/common/activity.h"
#include "support/scenes.h"
#include "support/toddler.h"

#include <gmock/gmock.h>

namespace game {
namespace {

constexpr int kGestures = 2000;
constexpr int kGesturesPerVisit = 250;

unsigned fromEnvironment(const char* name, unsigned fallback) {
    const char* text = std::getenv(name);
    return text ? static_cast<unsigned>(std::stoul(text)) : fallback;
}

/// Nothing is left locked or playing on and on.
void expectAllQuiet() {
    EXPECT_TRUE(director().input().enabled());
    EXPECT_THAT(audio().loopingEffects(), testing::IsEmpty());
}

/// One visit: a grown-up plays a while, the toddler takes over with a little help, and the grown-up has to finish.
int visit(Player& player, Toddler& toddler, const PlayableScene& scene) {
    const auto stillThere = [&scene] { return nameOfStage() == scene.name; };
    state.WhichCharacter = toddler.roll(1, kChildCount);
    reach(player, scene);
    const bool aLevel = Player::isIn<Activity>();
    for (int steps = toddler.roll(0, 1) * toddler.roll(0, 120); steps > 0 && stillThere() && !Player::levelHasEnded();
         --steps) {
        player.playStep();
    }
    int gestures = 0;
    for (; gestures < kGesturesPerVisit && stillThere(); ++gestures) {
        toddler.gesture();
        if (toddler.roll(1, 12) == 1) {
            player.playStep();
        }
    }
    player.wait(1); // a home button may just have been pressed
    if (Player::isIn<Activity>() && !Player::levelHasEnded()) {
        // A hub's toddler taps into its levels, which have visits of their own: the way home is enough here.
        aLevel ? player.playUntil(Player::levelHasEnded) : player.goHome();
    }
    expectAllQuiet();
    return gestures;
}

// A home button pressed just before the grown-up's turn takes the scene away while its guide waits to use the tap.
TEST(Toddler, LeavesTheGuideNothingToTouchOnceTheSceneHasGone) {
    Player player{Screen::Bathroom};
    player.playUntil([] { return Player::offered("BrushView_WaterNal_*Btn.png") != nullptr; });
    player.tap("SettingItem1.png");
    player.wait(0.7);
    player.tap("SettingItem2.png");
    player.playStep();
    EXPECT_EQ(nameOfStage(), "LoadingScreen");
}

class ToddlerTest : public testing::TestWithParam<PlayableScene> {};

// For longer runs: BRINDLEWICK_SEEDS is how many seeds, BRINDLEWICK_FIRST_SEED where they start.
TEST_P(ToddlerTest, CannotBreakIt) {
    ::unsetenv("BRINDLEWICK_SHOTS"); // thousands of pictures of nothing in particular
    const unsigned first = fromEnvironment("BRINDLEWICK_FIRST_SEED", 1);
    for (unsigned seed = first; seed < first + fromEnvironment("BRINDLEWICK_SEEDS", 1) && !HasFailure(); ++seed) {
        std::cout << "seed " << seed << std::endl; // before it runs, for a sanitizer leaves no time afterwards
        SCOPED_TRACE(testing::Message() << "seed " << seed << ", again with BRINDLEWICK_FIRST_SEED=" << seed);
        try {
            Player player{{.seed = seed}};
            Toddler toddler{player, seed};
            for (int gestures = 0; gestures < kGestures && !HasFailure();) {
                gestures += visit(player, toddler, GetParam());
            }
            // Wherever the toddler has left the game, from the end of this level, home or a hub, one can be finished.
            player.playUntil(Player::levelHasEnded);
            expectAllQuiet();
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, ToddlerTest, testing::ValuesIn(kPlayableScenes),
                         [](const auto& each) { return each.param.name; });

} // namespace
} // namespace game
