/*
 * Plays the music room, from which the guide opens a repair for each of four broken instruments. A
 * repair is a second scene pushed on top of the room, so the scene depth tells which of the two is
 * showing. The tests cover the full run through all repairs, the dust that has to be binned before
 * the instruments can be picked, and the way back from a repair. Results that outlast a repair are
 * read from the global state and store().
 */
#include "activities/music/music_view_boy_drum_repairing.h"
#include "activities/music/music_view_play_area.h"
#include "support/player.h"

#include <gmock/gmock.h>

namespace game {
namespace {

// The room is the first scene on the stack and a repair the second.
bool inARepair() {
    return director().sceneDepth() == 2;
}

TEST(MusicRoom, TheGuideMendsAllFourInstrumentsAndTheRoomShowsThemMended) {
    Player player{Screen::MusicRoom};
    player.playUntil(
        [] { return Player::seen("MV_PA_Boy_2_Sexaphone_2.png") || Player::seen("MV_PA_Girl_2_Drume_2.png"); });
    player.playUntil(
        [] { return Player::seen("MV_PA_Boy_2_Sexaphone_2.png") && Player::seen("MV_PA_Girl_2_Drume_2.png"); });
    player.shot("all-mended");
    player.playUntil(Player::levelHasEnded);
    for (const char* mended :
         {"MV_PA_Boy_1_Drum_*", "MV_PA_Girl_1_Gittar_*", "MV_PA_Girl_2_Drume_2.png", "MV_PA_Boy_2_Sexaphone_2.png"}) {
        // The wildcards match any picture of the instrument, and exactly one of them may show.
        EXPECT_THAT(Player::allSeen(mended), testing::SizeIs(1)) << mended;
    }
    EXPECT_EQ(Player::seen("MV_PA_Boy_1_Drum_*")->picture(),
              numbered("MV_PA_Boy_1_Drum_%d.png", state.WhichBoyDrumSelect));
    player.finishLevel();
    EXPECT_EQ(store().getInt(keys::levelIsOpen(10)), 1);
}

TEST(MusicRoom, DustDroppedBesideTheBinGoesHomeAndEverySecondPieceInTheBinEarnsPraise) {
    Player player{Screen::MusicRoom};
    player.wait(3);
    std::vector<Sprite*> dust = Player::findAll("SRC_DustItem_*");
    dust.resize(7); // and not their copies in the bin
    const Vec2 home = dust.front()->position();
    player.drag(dust.front(), {300, 600});
    EXPECT_EQ(dust.front()->position(), home);
    // A missed drop sets the hint going again, with one ring for each of the seven pieces.
    EXPECT_EQ(std::ranges::count_if(Player::findAll("round_Indicator.png"), &Node::busy), 7);
    const Vec2 overTheBin = Player::find("common_ArrowIndication.png")->position() - Vec2{0, 55};
    std::vector<int> praise;
    for (Sprite* piece : dust) {
        player.drag(piece, overTheBin);
        player.wait(0.7);
        praise.push_back(player.heardPraise());
    }
    // The counts are running totals after each piece: the second, fourth and sixth add one, and
    // the seventh adds nothing.
    EXPECT_THAT(praise, testing::ElementsAre(0, 1, 1, 2, 2, 3, 3));
    player.wait(1);
    EXPECT_THAT(Player::allSeen("MV_PA_*_1.png"), testing::Each(testing::ResultOf(isAvailable, true)));
}

TEST(MusicRoom, TheRingsShowOnTheDustWhereItLandsBeforeAnyIsPicked) {
    Player player{Screen::MusicRoom};
    player.wait(2.7); // the dust drops in after 1 s, and its rings come 1.5 s later
    std::vector<Vec2> ringsAt;
    for (const Sprite* ring : Player::findAll("round_Indicator.png")) {
        // Rings that are not running an animation are left out, so just those on show are
        // compared.
        if (ring->busy()) {
            ringsAt.push_back(ring->position());
        }
    }
    EXPECT_THAT(ringsAt, testing::UnorderedElementsAre(Vec2{570, 272}, Vec2{425, 385}, Vec2{541, 330}, Vec2{456, 259},
                                                       Vec2{737, 331}, Vec2{330, 273}, Vec2{553, 196}));
}

TEST(MusicRoom, ARepairGoesBackOnceThoughItsDoneButtonIsTappedTwice) {
    Player player{Screen::MusicRoom};
    player.playUntil(inARepair);
    player.playUntil([] { return Player::seen("CommonDoneButton.png") != nullptr; });
    ASSERT_TRUE(Player::isIn<MusicView_BoyDrumRepairing>());
    player.tap("CommonDoneButton.png");
    player.wait(0.5);
    // The taps come while the repair is already closing. If the second Done closed a scene too,
    // the room itself would go and the depth would not be 1.
    player.tap(Player::allSeen("Boy1_DrumRep_Thumb_Color_*").front());
    player.tap("CommonDoneButton.png");
    player.wait(3);
    EXPECT_EQ(director().sceneDepth(), 1);
    EXPECT_TRUE(Player::isIn<MusicView_PlayArea>());
    EXPECT_TRUE(state.IsMusicToolsRepaired[1]);
}

} // namespace
} // namespace game
