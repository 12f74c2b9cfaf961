/*
 * Checks the four instrument repairs, tool by tool: welding, wiping, hammering, fitting parts,
 * stringing and choosing a colour. Most tests call openRepair, which puts a repair scene over the
 * music room and lets the guide play until a given tool or part is ready; the test then takes over
 * with its own finger movements. Steps shared by several repairs are parametrised, with the
 * scene's factory function and its expected numbers in a small case struct. Many checks count
 * single frames, at 60 a second, so an extra wait or step before a measurement shifts its result.
 */
#include "activities/music/music_view_boy2_hexa_phone_repair.h"
#include "activities/music/music_view_boy_drum_repairing.h"
#include "activities/music/music_view_girl1_guitar_repairing.h"
#include "activities/music/music_view_girl2_drum_repairing.h"
#include "engine/particle_system.h"
#include "engine/render_texture.h"
#include "engine/scroll_view.h"
#include "support/player.h"

#include <gmock/gmock.h>

namespace game {
namespace {

constexpr const char* kWelder = "MusicView_PanelTool_Welding_Machine.png";
/// From the finger to the welder's flame and to its hit proxy.
constexpr Vec2 kFlame{-50, 100};
// The hit proxy lies 10 to the left of the flame and 5 above it. With the finger at (500, 300) the
// flame is at (450, 400) and the proxy at (440, 405).
constexpr Vec2 kReach{-60, 105};

struct RepairCase {
    const char* name;
    std::unique_ptr<Scene> (*create)();
    // How many points have to be touched before the welder is done, which may be fewer than the
    // seam has.
    int seamsNeeded;
};

// Makes a failure message show the repair's name rather than the bytes of its pointers.
void PrintTo(const RepairCase& repair, std::ostream* out) {
    *out << repair.name;
}

/// Opens the repair over the music room, and plays it by its guide until `ready`.
void openRepair(Player& player, std::unique_ptr<Scene> (*create)(), const std::function<bool()>& ready) {
    // The room goes underneath first, so that the repair lies over it as it does in play.
    player.jumpTo(Screen::MusicRoom);
    director().pushScene(create());
    // Runs one frame of the pushed scene before the guide takes over.
    player.step();
    player.playUntil(ready);
}

std::vector<Sprite*> seamPoints() {
    std::vector<Sprite*> points = Player::findAll("Dummy.png");
    // Other sprites share this picture, so points are told apart by their scale of exactly 1 and
    // by not being parked yet. The result is a fixed list: points parked later stay in it, which
    // is what lets the welding test count them.
    std::erase_if(points, [](const Sprite* point) { return point->scale().x != 1 || isParked(point); });
    return points;
}

int alphaAt(const RenderTexture* canvas, Vec2 point) {
    const Image image = canvas->snapshot();
    // Image rows run from the top down while y grows upwards, so the row is mirrored: in an image
    // 768 high, y 0 is row 767.
    return image.at(static_cast<int>(point.x), image.height - 1 - static_cast<int>(point.y)).a;
}

class Welding : public testing::TestWithParam<RepairCase> {};

TEST_P(Welding, MeltsTheCrackUnderTheFlameAndEndsAtItsOwnCountOfSeamPoints) {
    Player player;
    openRepair(player, GetParam().create, [] { return Player::offered(kWelder) != nullptr; });
    Sprite* welder = Player::offered(kWelder);
    const std::vector<Sprite*> seam = seamPoints();
    const auto* canvas = Player::all<RenderTexture>().front();
    player.press(Player::centreOf(welder));
    player.moveTo(Player::centreOf(welder) + Vec2{0, -4});
    const Vec2 first = seam.front()->position();
    EXPECT_GT(alphaAt(canvas, first), 200) << "the crack is in the canvas";
    int cleared = 0;
    for (const Sprite* point : seam) {
        // Subtracting the offset puts the proxy, not the finger, on the point.
        player.slideTo(point->position() - kReach);
        // Counted afresh after each slide, because one slide may pass over several points.
        cleared = static_cast<int>(std::ranges::count_if(seam, [](const Sprite* each) { return isParked(each); }));
        // One point before the end the crack has not been wiped as a whole yet, so an empty pixel
        // here is the flame's own work.
        if (cleared == GetParam().seamsNeeded - 1) {
            EXPECT_EQ(alphaAt(canvas, first + kReach - kFlame), 0) << "melted where the flame went";
        }
        // The last needed point takes the welder away, and the remaining points need no visit.
        if (!isAvailable(welder)) {
            break;
        }
    }
    EXPECT_EQ(cleared, GetParam().seamsNeeded);
    EXPECT_FALSE(isAvailable(welder));
    EXPECT_EQ(welder->picture(), kWelder);
    EXPECT_EQ(alphaAt(canvas, first), 0) << "the rest of the crack goes at the end";
}

TEST(Welding, WithABannerShownTheFlameMeltsTheCrackFurtherDown) {
    Player player;
    openRepair(player, MusicView_BoyDrumRepairing::createScene, [] { return Player::offered(kWelder) != nullptr; });
    store().set(keys::kAdScale, 0.8F);
    const auto* canvas = Player::all<RenderTexture>().front();
    const Vec2 onTheCrack = seamPoints().front()->position();
    player.press(Player::centreOf(Player::offered(kWelder)));
    // This finger position would put the flame right on the crack if no banner were shown.
    player.slideTo(onTheCrack - kFlame);
    EXPECT_GT(alphaAt(canvas, onTheCrack), 200) << "the flame is 80 lower than without a banner";
    // With the banner the flame is 20 above the finger instead of 100, so the finger has to be 80
    // higher to melt the same spot.
    player.slideTo(onTheCrack - Vec2{-50, 20});
    EXPECT_EQ(alphaAt(canvas, onTheCrack), 0);
    player.lift();
    // The store is global, so the scale is put back for the tests that follow. The checks above
    // are EXPECTs, which let the test get here even when they fail.
    store().set(keys::kAdScale, 1.0F);
}

// The last argument turns the case name into part of the test's name, so names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Repairs, Welding,
                         testing::Values(RepairCase{"FirstDrum", MusicView_BoyDrumRepairing::createScene, 55},
                                         RepairCase{"Guitar", MusicView_Girl1GuitarRepairing::createScene, 35},
                                         RepairCase{"SecondDrum", MusicView_Girl2DrumRepairing::createScene, 38},
                                         RepairCase{"Saxophone", MusicView_Boy2HexaPhoneRepair::createScene, 13}),
                         [](const auto& each) { return std::string{each.param.name}; });

// What one instrument's dirt demands: the picture of the spot to rub, the moves until it is gone
// and how dirty the cloth gets on the way.
struct WipeCase {
    const char* name;
    std::unique_ptr<Scene> (*create)();
    const char* dirt;
    int rubsNeeded;
    int lastCloth; ///< the grubbiest picture the cloth reaches on one spot
};

void PrintTo(const WipeCase& wipe, std::ostream* out) {
    *out << wipe.name;
}

class Wiping : public testing::TestWithParam<WipeCase> {};

TEST_P(Wiping, ASpotTakesItsOwnNumberOfRubsAndTheClothGetsGrubbierAsItGoes) {
    const WipeCase& wipe = GetParam();
    Player player;
    openRepair(player, wipe.create, [] { return Player::offered("bedroom_sidetool7.png") != nullptr; });
    Sprite* cloth = Player::offered("bedroom_sidetool7.png");
    Sprite* spot = Player::find(wipe.dirt);
    // The cloth works 55 above the finger, so the finger stays that far below the spot.
    const Vec2 onTheSpot = spot->position() - Vec2{0, 55};
    player.press(Player::centreOf(cloth));
    int rubs = 0;
    std::string worn;
    // The limit of 1000 turns a spot that does not fade into a failed count instead of an endless
    // loop.
    for (; spot->opacity() != 0 && rubs < 1000; ++rubs) {
        // Noted before each move, because the move that removes the last dirt also gives the cloth
        // its clean picture back.
        worn = cloth->picture();
        // Swings 4 to and fro, so that each move is a real movement and counts as a rub.
        player.moveTo(onTheSpot + Vec2{rubs % 2 == 0 ? 2.0 : -2.0, 0});
    }
    EXPECT_EQ(rubs, wipe.rubsNeeded);
    EXPECT_TRUE(isParked(spot));
    EXPECT_EQ(worn, numbered("bedroom_sidetool7_%d.png", wipe.lastCloth));
    // Applies just where the rubbed spot was the last one; with other dirt left the cloth stays
    // grubby.
    if (std::ranges::all_of(Player::findAll("*Dirt*"), [](const Sprite* dirt) { return dirt->opacity() == 0; })) {
        EXPECT_EQ(cloth->picture(), "bedroom_sidetool7.png") << "clean again for the next time";
    }
    player.lift();
}

// More rubs leave a dirtier cloth: 82 end at picture 1, 123 at picture 2 and 245 at picture 4.
INSTANTIATE_TEST_SUITE_P(
    Repairs, Wiping,
    testing::Values(
        WipeCase{"FirstDrum", MusicView_BoyDrumRepairing::createScene, "MV_Boy1_Drum_Dirt_1.png", 123, 2},
        WipeCase{"Guitar", MusicView_Girl1GuitarRepairing::createScene, "MV_Girl1_Guitar_Dirt.png", 245, 4},
        WipeCase{"SecondDrum", MusicView_Girl2DrumRepairing::createScene, "Girl2_DrumRep_DrumDirt_1.png", 82, 1},
        WipeCase{"Saxophone", MusicView_Boy2HexaPhoneRepair::createScene, "MV_Boy2_HexaPhone_Dirt.png", 245, 4}),
    [](const auto& each) { return std::string{each.param.name}; });

TEST(Hammering, TheCymbalFlattensWithEachOfItsThreeBlowsAndTheHammerWaitsMeanwhile) {
    Player player;
    openRepair(player, MusicView_BoyDrumRepairing::createScene,
               [] { return Player::offered("MusicView_PanelTool_Hammer.png") != nullptr; });
    Sprite* hammer = Player::offered("MusicView_PanelTool_Hammer.png");
    Sprite* cymbal = Player::find("Boy1_DrumRep_Knajari_*");
    const Vec2 toTheHead{-120, 100};
    player.press({970, 215}); // by its handle's end, so that its head stays clear of the first rod
    player.slideTo({1000, 300});
    player.slideTo({1000, 650}); // high above the rods
    // First brings the head above the cymbal and then straight down onto it, so that it does not
    // cross a rod on the way. At y 750 for the head the finger is at 650.
    player.slideTo(Vec2{cymbal->x(), 750} - toTheHead);
    player.slideTo(cymbal->position() - toTheHead);
    player.lift();
    const std::vector<ParticleSystem*> bursts = Player::all<ParticleSystem>();
    // The burst of the blows is recognised by its z of 50.
    const ParticleSystem* blows =
        *std::ranges::find_if(bursts, [](const ParticleSystem* burst) { return burst->z() == 50; });
    std::vector<std::string> pictures{cymbal->picture()};
    int busyFrames = 0;
    // -1 stands for "not seen yet" in both frame numbers, so each keeps the first frame at which
    // its event occurs.
    int firstBlowAt = -1;
    int flattenedAt = -1;
    // Lasts until the hammer can be picked again; 200 frames is the limit if that does not happen.
    for (; !isAvailable(hammer) && busyFrames < 200; ++busyFrames) {
        player.step();
        if (blows->emitting() && firstBlowAt < 0) {
            firstBlowAt = busyFrames;
        }
        if (cymbal->picture() != pictures.back()) {
            pictures.push_back(cymbal->picture());
            flattenedAt = flattenedAt < 0 ? busyFrames : flattenedAt;
        }
    }
    // Three pictures mean two changes. The first blow leaves the picture as it is, and the first
    // change comes 24 frames later.
    EXPECT_THAT(pictures, testing::ElementsAre("Boy1_DrumRep_Knajari_1.png", "Boy1_DrumRep_Knajari_2.png",
                                               "Boy1_DrumRep_Knajari_3.png"));
    constexpr int kSwing = 24; // frames from one blow to the next
    EXPECT_NEAR(flattenedAt - firstBlowAt, kSwing, 1) << "the cymbal shows its second picture with the second blow";
    EXPECT_GT(busyFrames, 60) << "the hammer cannot be picked during its blows";
    EXPECT_FALSE(Player::seen("SettingItem1.png")) << "the settings stay away until the hammer is put down";
    EXPECT_FALSE(isAvailable(cymbal)) << "done";
    EXPECT_TRUE(isAvailable(hammer)) << "for the rods";
}

TEST(Fitting, AMissedStickLeavesItsSlotsShadowButAMissedButtonTakesItsAway) {
    Player player;
    // A part still growing in, or in the middle of a bounce, has another scale, so a scale of
    // exactly 1 means that it lies ready and at rest.
    const auto offeredOnTheTray = [](const char* picture) {
        const Sprite* part = Player::offered(picture);
        return part != nullptr && part->scale().x == 1;
    };
    openRepair(player, MusicView_Boy2HexaPhoneRepair::createScene,
               [&] { return offeredOnTheTray("MV_Boy2_HexaPhone_Pnl_Big_Button.png"); });
    player.drag(Player::offered("MV_Boy2_HexaPhone_Pnl_Big_Button.png"), {700, 600});
    // The point (700, 600) is away from the slots, and after the miss the button slots are
    // invisible again, whereas the stick's slot below keeps its faint 50.
    EXPECT_THAT(Player::findAll("MV_Boy2_HexaPhone_Big_Button.png"),
                testing::Each(testing::Property(&Sprite::opacity, 0)));
    player.playUntil([&] { return offeredOnTheTray("MV_Boy2_HexaPhone_Pnl_Line-Small.png"); });
    player.drag(Player::offered("MV_Boy2_HexaPhone_Pnl_Line-Small.png"), {700, 600});
    EXPECT_EQ(Player::find("MV_Hexapone_Use_SmallSticke.png")->opacity(), 50);
}

TEST(Hammering, InTheSecondDrumTheHammerIsOfferedOnceItHasGrownIn) {
    Player player;
    openRepair(player, MusicView_Girl2DrumRepairing::createScene,
               [] { return Player::offered("MusicView_PanelTool_Glue.png") != nullptr; });
    const Sprite* hammer = Player::find("MusicView_PanelTool_Hammer.png");
    // Both wounds have to be glued before the hammer's turn comes.
    for (const char* wound : {"Girl2_DrumRep_GlueInj_1.png", "Girl2_DrumRep_GlueInj_2.png"}) {
        player.wait(1.5); // for the bottle to come back from the wound before
        player.press(Player::centreOf(Player::offered("MusicView_PanelTool_Glue.png")));
        // The bottle, too, works 55 above the finger.
        player.moveTo(Player::find(wound)->position() - Vec2{0, 55});
        player.lift();
    }
    // Makes sure that the loop really sees the hammer become available.
    ASSERT_FALSE(isAvailable(hammer));
    for (int frame = 0; frame < 3 * 60 && !isAvailable(hammer); ++frame) {
        player.step();
    }
    // Checked on the very frame at which the hammer becomes available; the small tolerance leaves
    // room for a throb that has just begun.
    EXPECT_NEAR(hammer->scale().x, 1, 0.02) << "grown in, and only now throbbing";
}

TEST(Hammering, TheBrushIsOfferedOnceTheHammerHasGreyed) {
    Player player;
    openRepair(player, MusicView_Girl2DrumRepairing::createScene, [] {
        // The first rod being finished and the hammer free again means that just the second rod is
        // left to strike.
        return !isAvailable(Player::find("Girl2_DrumRep_Rod_1_*")) &&
               isAvailable(Player::find("MusicView_PanelTool_Hammer.png"));
    });
    const Sprite* rod = Player::find("Girl2_DrumRep_Rod_2_*");
    const Sprite* brush = Player::find("MusicView_PanelTool_Buch.png");
    ASSERT_TRUE(isAvailable(rod));
    const Vec2 toTheHead{-120, 100};
    player.press({950, 590}); // by the handle of the hammer, whose corner is at its home
    player.slideTo({1000, 300});
    player.slideTo(rod->position() - toTheHead);
    player.lift();
    int frames = 0;
    // Sits out the blows. The loop after it then measures nothing but the time from the finished
    // rod to the brush.
    for (; isAvailable(rod) && frames < 3 * 60; ++frames) {
        player.step();
    }
    int greying = 0;
    for (; !isAvailable(brush) && greying < 2 * 60; ++greying) {
        player.step();
    }
    // 30 frames are half a second.
    EXPECT_NEAR(greying, 30, 1);
}

TEST(Strings, AStringGoesInWhereItsFarEndMeetsASlotAndTheOtherSlotGoesOnBlinking) {
    Player player;
    openRepair(player, MusicView_Girl1GuitarRepairing::createScene, [] {
        // The scale is compared as well, so that the string is not dragged while it is still
        // growing in.
        const Sprite* string = Player::offered("MV_Girl1_Panel_Tar_1.png");
        return string != nullptr && string->scale().x == 1;
    });
    const std::vector<Sprite*> slots = Player::findAll("MV_Girl1_Use_Tar_*");
    Sprite* string = Player::find("MV_Girl1_Panel_Tar_1.png");
    const Vec2 home = string->position();
    player.drag(string, {760, 700}); // over both slots' pictures, but with its far end beside the guitar
    EXPECT_EQ(string->position(), home);
    // After a miss neither slot stays visible.
    EXPECT_THAT(slots, testing::Each(testing::Property(&Sprite::opacity, 0)));
    // The string's far end lies 60 to the right of and 30 above its position, so this puts that
    // end on the slot.
    player.drag(string, slots.back()->position() - Vec2{60, 30});
    EXPECT_TRUE(isParked(string));
    // 255 is the filled slot and 100 the one still waiting; the matcher accepts them in either
    // order.
    EXPECT_THAT(slots, testing::UnorderedElementsAre(testing::Property(&Sprite::opacity, 255),
                                                     testing::Property(&Sprite::opacity, 100)));
    player.wait(1);
    for (const Sprite* slot : slots) {
        // Blinking changes the opacity, so the empty slot is recognised by its running animation
        // and not by a value.
        EXPECT_TRUE(slot->opacity() == 255 || slot->busy()) << "the empty slot blinks on";
    }
}

TEST(Strings, WithBothInTheToolsLeaveTogetherALittleLaterWhenTheLastWentIntoTheSecondSlot) {
    Player player;
    openRepair(player, MusicView_Girl1GuitarRepairing::createScene, [] {
        const Sprite* string = Player::offered("MV_Girl1_Panel_Tar_1.png");
        return string != nullptr && string->scale().x == 1;
    });
    const std::vector<Sprite*> slots = Player::findAll("MV_Girl1_Use_Tar_*");
    const Vec2 toTheFarEnd{60, 30};
    // Goes through the slots in order, so the second string goes into the second slot, the case
    // whose delay is measured here.
    for (const Sprite* slot : slots) {
        player.wait(0.5);
        // The wildcard takes whichever string is still on offer, since the first is gone by the
        // second round.
        player.press(Player::centreOf(Player::offered("MV_Girl1_Panel_Tar_*")));
        player.moveTo(slot->position() - toTheFarEnd);
        player.lift();
    }
    ASSERT_EQ(slots.back()->opacity(), 255);
    const Sprite* cloth = Player::find("bedroom_sidetool7.png");
    const Sprite* welder = Player::find(kWelder);
    int frames = 0;
    // Counts the frames until the cloth starts to change size, and compares it with the welder on
    // each of them, including the frame of the change.
    for (; cloth->scale().x == 1 && frames < 60; ++frames) {
        player.step();
        EXPECT_EQ(cloth->scale(), welder->scale()) << "at frame " << frames;
    }
    EXPECT_NEAR(frames, 12, 2) << "0.2 s, less the frame of the lift";
}

TEST(NutBalls, ABallGoesOnAPegOnlyWhereItMeetsThePegItselfAndNotJustItsRing) {
    Player player;
    openRepair(player, MusicView_Girl1GuitarRepairing::createScene, [] {
        const Sprite* ball = Player::offered("MV_Girl1_Panel_NutBall.png");
        return ball != nullptr && ball->scale().x == 1;
    });
    player.wait(1);
    Sprite* ball = Player::findAll("MV_Girl1_Panel_NutBall.png").front();
    const Vec2 home = ball->position();
    // The x comes to 603, which is 74 to the right of 529.
    const Vec2 besidePeg1{529 + 64 + 10, 440}; // inside its ring, clear of the peg
    // A carried ball hangs 30 above the finger, so the finger aims 30 lower to bring the ball
    // itself to the tested point.
    player.drag(ball, besidePeg1 - Vec2{0, 30});
    EXPECT_EQ(ball->position(), home);
    EXPECT_THAT(Player::findAll("MV_Girl1_Use_NutBall.png"), testing::Each(testing::Property(&Sprite::visible, false)));
}

TEST(Fitting, OfTwoLegsUnderTheFingerTheSecondDrumTakesTheOneOnTop) {
    Player player;
    const auto newLegs = [] {
        std::vector<Sprite*> legs = Player::findAll("MusicView_PanelTool_Black_Stand.png");
        std::erase_if(legs, [](const Sprite* leg) { return leg->z() != 10; }); // not the old ones, nor those in the bin
        return legs;
    };
    openRepair(player, MusicView_Girl2DrumRepairing::createScene,
               [&] { return std::ranges::all_of(newLegs(), [](const Sprite* leg) { return isAvailable(leg); }); });
    player.wait(1);
    const std::vector<Sprite*> legs = newLegs();
    Sprite* first = legs.at(0);
    Sprite* third = legs.at(2);
    ASSERT_EQ(first->x(), third->x());
    // Halfway between two legs that stand one above the other, where their boxes overlap; the
    // check below confirms that both contain the point.
    const Vec2 between{first->x(), (first->y() + third->y()) / 2};
    ASSERT_TRUE(first->holds(between) && third->holds(between));
    const Vec2 firstHome = first->position();
    player.press(between);
    player.moveTo({1000, 600});
    // The covered leg must not move, while the one on top has left its home at (887, 242).
    EXPECT_EQ(first->position(), firstHome);
    EXPECT_NE(third->position(), Vec2(887, 242));
    player.lift();
}

struct HoldCase {
    const char* name;
    std::unique_ptr<Scene> (*create)();
    const char* part;
    // Whether the remaining parts go on bouncing as a hint while one of them is in the hand.
    bool bouncesWhileHeld;
};

void PrintTo(const HoldCase& hold, std::ostream* out) {
    *out << hold.name;
}

class HoldingAPart : public testing::TestWithParam<HoldCase> {};

TEST_P(HoldingAPart, TheOtherPartsBounceOnOnlyWhereTheIdleHintKeepsRunning) {
    const HoldCase& hold = GetParam();
    Player player;
    openRepair(player, hold.create, [&hold] { return Player::offered(hold.part) != nullptr; });
    player.wait(1);
    std::vector<Sprite*> parts = Player::findAll(hold.part);
    Sprite* held = Player::offered(hold.part);
    // The held part is left out, so that its own scale cannot pass for a bounce of the others.
    std::erase(parts, held);
    player.press(Player::centreOf(held));
    player.slideTo({1000, 700}); // beside the instrument and its slots
    // The largest scale over 360 frames is kept, so a bounce counts at whatever moment it comes
    // within the six seconds.
    double highest = 0;
    for (int frame = 0; frame < 6 * 60; ++frame) {
        player.step();
        for (const Sprite* part : parts) {
            highest = std::max(highest, part->scale().x);
        }
    }
    player.lift();
    // Comparing the two truth values tests both ways: where no bounce is expected, one makes the
    // test fail.
    EXPECT_EQ(highest > 1.05, hold.bouncesWhileHeld) << "highest " << highest;
}

INSTANTIATE_TEST_SUITE_P(Repairs, HoldingAPart,
                         testing::Values(HoldCase{"FirstDrum", MusicView_BoyDrumRepairing::createScene,
                                                  "MV_DrumRep_Rod_Panle.png", false},
                                         HoldCase{"GuitarNutBalls", MusicView_Girl1GuitarRepairing::createScene,
                                                  "MV_Girl1_Panel_NutBall.png", true},
                                         HoldCase{"SecondDrum", MusicView_Girl2DrumRepairing::createScene,
                                                  "MusicView_PanelTool_Black_Stand.png", false},
                                         HoldCase{"Saxophone", MusicView_Boy2HexaPhoneRepair::createScene,
                                                  "MV_Boy2_HexaPhone_Pnl_Big_Button.png", true}),
                         [](const auto& each) { return std::string{each.param.name}; });

/// Of the wind instrument's parts of one kind: plays by the guide until one slot is left, then carries the last part
/// into it with a single move, so that the next stage starts on a known frame.
void fitTheLast(Player& player, const char* part, const char* slot) {
    const auto free = [slot] {
        std::vector<Sprite*> slots = Player::findAll(slot);
        // A filled slot has full opacity, so what remains are the empty ones, whether hidden or
        // faintly shown.
        std::erase_if(slots, [](const Sprite* each) { return each->opacity() == 255; });
        return slots;
    };
    openRepair(player, MusicView_Boy2HexaPhoneRepair::createScene, [&] { return free().size() == 1; });
    player.wait(2.5);
    player.press(Player::centreOf(Player::offered(part)));
    // A carried part hangs 30 above the finger, so the finger goes 30 below the slot.
    player.moveTo(free().front()->position() - Vec2{0, 30});
    player.lift();
}

TEST(Fitting, TheSticksBounceWithoutWaitingTheirTurn) {
    Player player;
    fitTheLast(player, "MV_Boy2_HexaPhone_Pnl_Plug.png", "MV_Boy2_HexaPhone_Use_Plug.png");
    const Sprite* stick = Player::find("MV_Boy2_HexaPhone_Pnl_Line-Small.png");
    // The sticks must be on offer as soon as the last plug is in, or the count below would start
    // too early.
    ASSERT_TRUE(isAvailable(stick));
    int frames = 0;
    for (; stick->scale().x <= 1 && frames < 5 * 60; ++frames) {
        player.step();
    }
    // Two frames of slack on top of the 180 leave no room for a staggered start like that of the
    // plugs.
    EXPECT_LE(frames, (3 * 60) + 2) << "it bounces as soon as the hint comes, 3 s after the plugs are in";
}

TEST(Fitting, ThePlugsFirstBounceThreeSecondsAfterTheLastSmallButton) {
    Player player;
    fitTheLast(player, "MV_Boy2_HexaPhone_Pnl_Small_Button.png", "MV_Boy2_HexaPhone_Small_Button.png");
    const Sprite* plug = Player::findAll("MV_Boy2_HexaPhone_Pnl_Plug.png").front();
    player.wait(1); // past their growing in
    // Starts at 60 to include the second just waited, so that the count runs from the moment the
    // last button went in.
    int frames = 60;
    for (; plug->scale().x <= 1 && frames < 8 * 60; ++frames) {
        player.step();
    }
    // 180 frames for the hint and 6 for the 0.1 s make 186, give or take 3.
    EXPECT_NEAR(frames, (3 * 60) + 6, 3) << "the first plug bounces 0.1 s after the hint, 3 s on";
}

TEST(Fitting, ThePlugsFollowTheFingerOnlyOnceTheSticksHaveGrownInAndTwoSecondsMore) {
    Player player;
    fitTheLast(player, "MV_Boy2_HexaPhone_Pnl_Small_Button.png", "MV_Boy2_HexaPhone_Small_Button.png");
    Sprite* plug = Player::findAll("MV_Boy2_HexaPhone_Pnl_Plug.png").front();
    const Vec2 home = plug->position();
    player.wait(1);
    player.press(Player::centreOf(plug));
    // One second after the last button the plug can already be picked, as its slots at opacity 50
    // show, but it does not follow the finger yet.
    EXPECT_THAT(Player::findAll("MV_Boy2_HexaPhone_Use_Plug.png"),
                testing::Each(testing::Property(&Sprite::opacity, 50)))
        << "picked up, its slots show";
    player.moveTo({1000, 450});
    EXPECT_EQ(plug->position(), home);
    player.lift();
    // Makes 2.5 s in all, after which the same press and move do carry the plug.
    player.wait(1.5);
    player.press(Player::centreOf(plug));
    const Vec2 finger{1000, 450};
    const Vec2 lift{0, 30};
    player.moveTo(finger);
    EXPECT_EQ(plug->position(), finger + lift);
    player.lift();
}

// Both picture names hold a %d for the colour's number, and choice points at the field of the
// global state in which the repair keeps the chosen colour.
struct ColourCase {
    const char* name;
    std::unique_ptr<Scene> (*create)();
    const char* thumbnails;
    const char* coloured;
    int* choice;
    bool quickChoiceCounts; ///< shown at once, though not counted
};

void PrintTo(const ColourCase& colour, std::ostream* out) {
    *out << colour.name;
}

class Colours : public testing::TestWithParam<ColourCase> {};

TEST_P(Colours, AChoiceRightAfterAnotherIsShownOnlyOnTheDrum) {
    const ColourCase& colours = GetParam();
    Player player;
    openRepair(player, colours.create, [] {
        const auto lists = Player::all<ScrollView>();
        // Ready once the list exists, has slid in to an x below 1000 and has come to rest; a tap
        // on a moving list could miss its thumbnail.
        return !lists.empty() && lists.front()->x() < 1000 && !lists.front()->busy();
    });
    player.wait(0.6); // for the list to glide back to its top
    const auto thumbnail = [&colours](int colour) { return Player::find(numbered(colours.thumbnails, colour)); };
    player.tap(thumbnail(2));
    EXPECT_EQ(*colours.choice, 2);
    std::string anyColour = colours.coloured;
    // Swapping %d for a star finds the coloured sprite whatever colour it shows at the moment. The
    // same sprite is then watched through the later choices.
    anyColour.replace(anyColour.find("%d"), 2, "*");
    const Sprite* coloured = Player::find(anyColour);
    EXPECT_EQ(coloured->picture(), numbered(colours.coloured, 2));
    // Comes straight after the first choice, with no wait between. The first drum goes over to
    // colour 3, while the guitar stays with 2.
    player.tap(thumbnail(3));
    const int quick = colours.quickChoiceCounts ? 3 : 2;
    EXPECT_EQ(*colours.choice, quick);
    EXPECT_EQ(coloured->picture(), numbered(colours.coloured, quick));
    // After half a second a new choice counts for both instruments, so the same tap now gives 3 in
    // either case.
    player.wait(0.5);
    player.tap(thumbnail(3));
    EXPECT_EQ(*colours.choice, 3);
    EXPECT_TRUE(Player::seen("CommonDoneButton.png"));
}

INSTANTIATE_TEST_SUITE_P(
    Repairs, Colours,
    testing::Values(ColourCase{"FirstDrum", MusicView_BoyDrumRepairing::createScene, "Boy1_DrumRep_Thumb_Color_%d.png",
                               "Boy1_DrumRep_Color_%d.png", &state.WhichBoyDrumSelect, true},
                    ColourCase{"Guitar", MusicView_Girl1GuitarRepairing::createScene, "MV_Girl1_Panel_Color_%d.png",
                               "MV_Use_Color_Guitar_%d.png", &state.WhichGirl1GuitarSelect, false}),
    [](const auto& each) { return std::string{each.param.name}; });

} // namespace
} // namespace game
