#include "activities/school/class_room_board_draw.h"
#include "activities/school/school_room_cleaning.h"
#include "support/player.h"

#include <gmock/gmock.h>

namespace game {
namespace {

TEST(Classroom, IsFinishedByTouchesFromTheGateAndFromTheMap) {
    for (const int level : {5, 6}) {
        SCOPED_TRACE(level);
        Player player;
        player.jumpTo(Screen::Classroom);
        state.WhichLevel = level;
        player.playUntil([] { return Player::isIn<ClassRoomBoardDraw>(); });
        player.playUntil([] { return Player::isIn<SchoolRoomCleaning>(); });
        player.finishLevel();
        EXPECT_EQ(state.WhichLevel, level);
        EXPECT_TRUE(std::filesystem::exists(director().writableFolder() / "avatar.png"));
    }
}

} // namespace
} // namespace game
