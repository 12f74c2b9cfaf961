#include "support/player.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::IsEmpty;

TEST(Bedroom, IsFinishedByTouchesAndOpensTheNextRoom) {
    Player player{Screen::Bedroom};
    player.finishLevel();

    EXPECT_EQ(store().getInt("FirstFourLevelComplete_3"), 1);
    EXPECT_EQ(store().getInt("WhichLevelComplete"), 3);
    EXPECT_EQ(player.heard("put in dust bin.mp3"), 8);
    EXPECT_EQ(player.heard("switch.mp3"), 4); // the lamp off and on, the fan off and on
    EXPECT_EQ(player.heardPraise(), 4 + 3 + 7 + 2);
    EXPECT_TRUE(Player::seen("bedroom_Lamp_On.png"));
    EXPECT_FALSE(Player::seen("bedroom_fan_wire.png"));
    EXPECT_THAT(audio().loopingEffects(), IsEmpty());
}

} // namespace
} // namespace game
