/*
 * Plays the cleaning of the bedroom, a chain of litter, lamp, fan and tools in which each step
 * opens the next. Most tests play up to the step they are about, then handle one sprite by hand to
 * see what a missed drop, a lifted finger or a half-done rub leaves behind. Several finish the
 * level afterwards, to prove that the interrupted step can still be completed.
 */
#include "support/player.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kOverTheBin{212, 190};

/// A piece of litter that still lies on the floor, rather than its copy inside the bin.
Sprite* litterOnTheFloor(int piece) {
    for (Sprite* sprite : Player::findAll(numbered("bedroom_dust1_%d.png", piece))) {
        // The copy in the bin has the same picture, but its parent is not the stage.
        if (sprite->parent() == &Player::stage()) {
            return sprite;
        }
    }
    return nullptr;
}

int ringsOnShow() {
    return static_cast<int>(Player::allSeen("round_Indicator.png").size());
}

TEST(Bedroom, IsFinishedByTouchesAndOpensTheNextRoom) {
    Player player{Screen::Bedroom};
    player.finishLevel();

    EXPECT_EQ(store().getInt("FirstFourLevelComplete_3"), 1);
    EXPECT_EQ(store().getInt("WhichLevelComplete"), 3);
    // One for each of the eight pieces of litter.
    EXPECT_EQ(player.heard("put in dust bin.mp3"), 8);
    EXPECT_EQ(player.heard("switch.mp3"), 4);       // the lamp off and on, the fan off and on
    EXPECT_EQ(player.heardPraise(), 4 + 3 + 2 + 7); // litter, lamp, fan, tools
    EXPECT_TRUE(Player::seen("bedroom_Lamp_On.png"));
    EXPECT_FALSE(Player::seen("bedroom_fan_wire.png"));
    EXPECT_THAT(audio().loopingEffects(), IsEmpty());
}

TEST(Bedroom, TouchesWaitUntilTheBinIsIn) {
    Player player{Screen::Bedroom};
    Sprite* piece = litterOnTheFloor(2);
    // The first try comes too early and the second, 0.3 s later, is accepted, so the two bracket
    // the moment at which the bin is ready.
    player.wait(1.4);
    player.drag(piece, kOverTheBin);
    EXPECT_EQ(piece->position(), Vec2(79, 210));
    EXPECT_EQ(player.heard("put in dust bin.mp3"), 0);
    player.wait(0.3);
    player.drag(piece, kOverTheBin);
    EXPECT_TRUE(isParked(piece));
    EXPECT_EQ(player.heard("put in dust bin.mp3"), 1);
}

TEST(Bedroom, AMissedPieceFliesHomeAndKeepsWhatIsBinned) {
    Player player{Screen::Bedroom};
    player.wait(2);
    player.drag(litterOnTheFloor(2), kOverTheBin);
    player.wait(1);
    // Eight pieces less the one in the bin leave seven rings.
    ASSERT_EQ(ringsOnShow(), 7);

    Sprite* piece = litterOnTheFloor(1);
    player.drag(piece, {900, 600});
    // The rings are hidden until the missed piece is home again.
    EXPECT_EQ(ringsOnShow(), 0);
    player.wait(0.6);
    EXPECT_EQ(piece->position(), Vec2(821, 333));
    EXPECT_EQ(ringsOnShow(), 7); // the one that came back has its ring again
    EXPECT_TRUE(isParked(litterOnTheFloor(2)));

    player.finishLevel();
    // Still eight in all: the miss was not counted, and the piece already binned was not binned
    // again.
    EXPECT_EQ(player.heard("put in dust bin.mp3"), 8);
}

TEST(Bedroom, ALampPartLetGoFliesHomeAndEachFitsOnlyItsOwnOutline) {
    Player player{Screen::Bedroom};
    // The part can be seen before the popup is at rest, so the popup's parent must be idle too
    // before positions are measured.
    player.playUntil(
        [] { return Player::seen("popup_lamp_thumb_1.png") && !Player::find("bedroom_popup.png")->parent()->busy(); });
    Sprite* socket = Player::find("popup_lamp_thumb_1.png");
    const Vec2 home = socket->position();
    // The finger stops 115 below the outline, since the part is held above it. This is the outline
    // of another part, so the socket must not stay.
    player.drag(socket, Player::centreOf(Player::find("popup_lamp_sh_5.png")) - Vec2{0, 115});
    EXPECT_FALSE(isParked(socket));
    player.wait(0.6);
    EXPECT_EQ(socket->position(), home);
    EXPECT_EQ(player.heardPraise(), 4); // only for the litter

    player.drag(socket, Player::centreOf(Player::find("popup_lamp_sh_1.png")) - Vec2{0, 115});
    EXPECT_TRUE(isParked(socket));
    EXPECT_TRUE(Player::seen("popup_lamp_use_1.png"));
    EXPECT_TRUE(state.isPlayAreaPopupOpen);
    player.playUntil([] { return Player::seen("bedroom_Lamp_Off.png") != nullptr; });
    EXPECT_FALSE(state.isPlayAreaPopupOpen);
}

TEST(Bedroom, ALiftedToolSnapsBackAndItsSpotsStayAsCleanAsTheyWere) {
    Player player{Screen::Bedroom};
    constexpr Vec2 kDusterPlace{130, 235};
    player.playUntil([&] {
        // Being on offer is not enough: the duster must also have reached its place, which is
        // where it has to return later.
        const Sprite* tool = Player::offered("bedroom_sidetool3.png");
        return tool && tool->position() == kDusterPlace;
    });
    Sprite* duster = Player::offered("bedroom_sidetool3.png");
    Sprite* spot = Player::find("bedroom_dust4_5.png");
    ASSERT_EQ(spot->opacity(), 255);
    player.press(Player::centreOf(duster));
    for (int i = 0; i < 60; ++i) {
        // The finger goes 1 to the right and 1 to the left in turn, so each of the 60 calls is a
        // real movement while the duster stays over the spot.
        player.moveTo(spot->position() + Vec2{i % 2 == 0 ? 1.0 : -1.0, 120});
    }
    player.lift();
    // Each movement takes 2 off the opacity, so 60 of them leave 255 - 120 = 135, and lifting the
    // finger does not bring the dirt back.
    EXPECT_EQ(spot->opacity(), 255 - 2 * 60);
    EXPECT_EQ(duster->position(), kDusterPlace);
    EXPECT_TRUE(isAvailable(duster));

    player.finishLevel();
    EXPECT_EQ(spot->opacity(), 0);
}

TEST(Bedroom, AFanClothLetGoHalfwayStillWipesTheFanOnceItLooksGrubbier) {
    Player player{Screen::Bedroom};
    player.playUntil([] {
        const Sprite* dust = Player::seen("popup_fan_Fan_2.png");
        // The dust must be at rest and the cloth on offer before the rubbing starts.
        return dust && !dust->busy() && Player::offered("bedroom_sidetool7.png");
    });
    Sprite* cloth = Player::offered("bedroom_sidetool7.png");
    Sprite* dust = Player::seen("popup_fan_Fan_2.png");
    player.rub(cloth, Player::centreOf(dust) - Vec2{0, 80}, [dust] { return dust->opacity() < 200; });
    // Below an opacity of 200 the cloth has changed its picture, so it no longer goes by the name
    // it was offered under. Finishing the level has to cope with that.
    ASSERT_EQ(cloth->picture(), "bedroom_sidetool7_1.png");

    player.finishLevel();
    EXPECT_EQ(dust->opacity(), 0);
}

TEST(Bedroom, TheDirtIsLaidPieceByPieceSoTheDusterSpotsAndTheCrumbsTakeTurns) {
    Player player{Screen::Bedroom};
    std::vector<std::string> drawn;
    for (const Sprite* spot : Player::all<Sprite>()) {
        // Only dirt lying directly on the stage at z 1 is compared, which leaves out other sprites
        // with a similar name.
        if (spot->z() == 1 && spot->parent() == &Player::stage() && spot->picture().starts_with("bedroom_dust")) {
            drawn.push_back(spot->picture());
        }
    }
    // The order matters as well as the content: the two kinds alternate while both last, and then
    // dust4 goes on alone from 3 to 5.
    EXPECT_THAT(drawn,
                ElementsAre("bedroom_dust4_1.png", "bedroom_dust5_1.png", "bedroom_dust4_2.png", "bedroom_dust5_2.png",
                            "bedroom_dust4_3.png", "bedroom_dust4_4.png", "bedroom_dust4_5.png"));
}

TEST(Bedroom, TheFanSwitchedOffIsRingedWhereTheFanHangs) {
    Player player{Screen::Bedroom};
    constexpr Vec2 kFan{735, 748};
    const auto fanSwitch = [] {
        for (Sprite* sprite : Player::findAll("bedroom_lampSwitch_*.png")) {
            // The switches share one name pattern, so the fan's is known by its position.
            if (sprite->position() == Vec2{592, 530}) {
                return sprite;
            }
        }
        // The cast gives both returns the type Sprite*. With a bare nullptr the lambda's return
        // type could not be deduced.
        return static_cast<Sprite*>(nullptr);
    };
    player.playUntil([&] { return isAvailable(fanSwitch()); });
    player.tap(fanSwitch());
    player.wait(0.2);
    const std::vector<Sprite*> rings = Player::allSeen("round_Indicator.png");
    ASSERT_EQ(rings.size(), 1U);
    EXPECT_EQ(rings.front()->position(), kFan);
}

TEST(Bedroom, LettingGoOfAWireHushesEverySound) {
    Player player{Screen::Bedroom};
    player.playUntil([] {
        // The wires are ready when they are on show, the cloth is no longer on offer and the hand
        // points the way.
        return Player::seen("popup_fan_Wire_1_1.png") && !Player::offered("bedroom_sidetool7*.png") &&
               Player::seen("Common_hand.png");
    });
    constexpr Vec2 kFirstHandle{561, 595};
    player.press(kFirstHandle);
    // A small pull is enough to start the looping spark sound.
    player.moveTo(kFirstHandle + Vec2{20, 0});
    ASSERT_THAT(audio().loopingEffects(), ElementsAre("espark.mp3"));
    audio().loop("steam machine.mp3"); // stands for any sound still going
    // Lifting stops every loop, including the one started above that has nothing to do with the
    // wire.
    player.lift();
    EXPECT_THAT(audio().loopingEffects(), IsEmpty());
}

TEST(Bedroom, TheBroomsLastPuffOfDustSettlesByItself) {
    Player player{Screen::Bedroom};
    player.playUntil([] { return Player::offered("bedroom_sidetool2.png") != nullptr; });
    player.wait(0.6); // until it stands in its place
    Sprite* broom = Player::offered("bedroom_sidetool2.png");
    Sprite* dust = Player::find("bedroom_floordust.png");
    ParticleSystem* puffs = nullptr;
    for (ParticleSystem* each : Player::all<ParticleSystem>()) {
        // The puffs belong to the broom, so their particle system is found by its parent.
        if (each->parent() == broom) {
            puffs = each;
        }
    }
    ASSERT_NE(puffs, nullptr);
    // Swept without a pause, the dust is gone 2 s after the first stroke, less than the 0.6 s of a puff after the
    // third swish.
    player.rub(broom, dust->position() + Vec2{0, 120}, [dust] { return dust->opacity() == 0; });
    EXPECT_EQ(player.heard("HV_towel.mp3"), 3);
    // The dust is already gone, but the last puff must not be cut off by that.
    EXPECT_TRUE(puffs->emitting());
}

} // namespace
} // namespace game
