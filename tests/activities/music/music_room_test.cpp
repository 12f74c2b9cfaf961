#include "activities/music/music_view_boy_drum_repairing.h"
#include "activities/music/music_view_play_area.h"
#include "support/player.h"

#include <gmock/gmock.h>

namespace game {
namespace {

bool inARepair() {
    return director().sceneDepth() == 2;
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
