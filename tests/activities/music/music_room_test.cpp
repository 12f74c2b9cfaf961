#include "activities/music/music_view_boy_drum_repairing.h"
#include "activities/music/music_view_play_area.h"
#include "support/player.h"

#include <gmock/gmock.h>

namespace game {
namespace {

bool inARepair() {
    return director().sceneDepth() == 2;
}

TEST(MusicRoom, TheGuideMendsAllFourInstrumentsAndTheRoomShowsThemMended) {
    Player player{Screen::MusicRoom};
    player.playUntil(Player::levelHasEnded);
    for (const char* mended :
         {"MV_PA_Boy_1_Drum_*", "MV_PA_Girl_1_Gittar_*", "MV_PA_Girl_2_Drume_2.png", "MV_PA_Boy_2_Sexaphone_2.png"}) {
        EXPECT_THAT(Player::allSeen(mended), testing::SizeIs(1)) << mended;
    }
    EXPECT_EQ(Player::seen("MV_PA_Boy_1_Drum_*")->picture(),
              numbered("MV_PA_Boy_1_Drum_%d.png", state.WhichBoyDrumSelect));
    player.finishLevel();
    EXPECT_EQ(store().getInt(keys::levelIsOpen(10)), 1);
}

TEST(MusicRoom, ARepairGoesBackOnceThoughItsDoneButtonIsTappedTwice) {
    Player player{Screen::MusicRoom};
    player.playUntil(inARepair);
    player.playUntil([] { return Player::seen("CommonDoneButton.png") != nullptr; });
    ASSERT_TRUE(Player::isIn<MusicView_BoyDrumRepairing>());
    player.tap("CommonDoneButton.png");
    player.wait(0.5);
    player.tap(Player::allSeen("Boy1_DrumRep_Thumb_Color_*").front());
    player.tap("CommonDoneButton.png");
    player.wait(3);
    EXPECT_EQ(director().sceneDepth(), 1);
    EXPECT_TRUE(Player::isIn<MusicView_PlayArea>());
    EXPECT_TRUE(state.IsMusicToolsRepaired[1]);
}

} // namespace
} // namespace game
