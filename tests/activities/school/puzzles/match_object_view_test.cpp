/*
 * Drags things onto their shadows and watches the sounds and the number of visible thumbnails,
 * which also gives away the hint. The last test plays nothing: it compares the image files
 * themselves, so that each shadow fits its own thing and can be told from the others.
 */
#include "activities/school/puzzles/match_object_view.h"
#include "support/puzzles.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;

constexpr Vec2 kFirstRow{842, 674};
constexpr Vec2 kLastRow{840, 226};

TEST(MatchTheShadows, AnotherThingsShadowRefusesAndNothingCanBePickedDuringTheFlightBack) {
    Player player{Screen::PuzzleRoom};
    openPuzzle<MatchObjectView>(player);
    player.wait(2);
    player.shot("hint");
    player.forgetSounds();
    player.drag(kFirstRow, Player::findAll("MatchObj_ShadeImg_*").at(1)->position() - Vec2{0, 55});
    // This tap comes while the refused thing is still flying back. Had it picked anything up, a
    // second pick-up sound would break the exact list below.
    player.tap(kLastRow);
    EXPECT_THAT(player.sounds(), ElementsAre("common put.mp3", "Sun_Wrong.mp3", "Tool Entry & Exit 1.mp3"));

    player.wait(0.3);
    EXPECT_EQ(Player::allSeen("MatchObj_ThumbImg_*").size(), 5); // and no hint
    solvePuzzle(player);
    EXPECT_EQ(player.heard("PARTICLE1.mp3"), 5);
}

TEST(MatchTheShadows, AChildWhoIsQuickerThanTheHintNeverGetsIt) {
    Player player{Screen::PuzzleRoom};
    openPuzzle<MatchObjectView>(player);
    // The press comes shortly before the hint would, and the finger then stays down for 30 steps
    // of 0.1 seconds. One thing is held, so four thumbnails may show and a fifth would be the
    // hint's.
    player.wait(0.85);
    player.press(kFirstRow);
    for (int i = 0; i < 30; ++i) {
        player.wait(0.1);
        ASSERT_LE(Player::allSeen("MatchObj_ThumbImg_*").size(), 4);
    }
}

TEST(MatchTheShadows, EveryThingHasAShadowOfItsOwnOutlineAndUnlikeAnyOther) {
    const Player player{Screen::PuzzleRoom};
    // Divides the pixels opaque in both images by those opaque in either: 90 shared out of 100
    // give 0.9. Two empty images give 0 / 0, which is not a number and fails both comparisons
    // below. The images need the same number of pixels, as at() throws on a shorter second one.
    const auto likeness = [](const Image& a, const Image& b) {
        double both = 0;
        double either = 0;
        for (std::size_t i = 0; i < a.pixels.size(); ++i) {
            both += a.pixels[i].a > 127 && b.pixels.at(i).a > 127;
            either += a.pixels[i].a > 127 || b.pixels.at(i).a > 127;
        }
        return both / either;
    };
    std::vector<Image> shadows;
    for (int id = 0; id < 25; ++id) {
        const Image shadow = assets().image(numbered("MatchObj_ShadeImg_%d.png", id)).value();
        EXPECT_GT(likeness(shadow, assets().image(numbered("MatchObj_MainImg_%d.png", id)).value()), 0.98) << id;
        EXPECT_TRUE(assets().locate(numbered("MatchObj_ThumbImg_%d.png", id)));
        for (int other = 0; other < id; ++other) {
            EXPECT_LT(likeness(shadow, shadows[other]), 0.8) << id << " and " << other;
        }
        shadows.push_back(shadow);
    }
}

} // namespace
} // namespace game
