/*
 * Plays the map screen through a simulated player and checks what shows, what answers a touch and
 * what gets stored. The tests write saved keys with enterMap, jump to the map, let time pass with
 * player.wait, and then look sprites up by picture name. They share three kinds of state with the
 * game: the key store, the global state object and the sprites on the stage. Waits add up within a
 * test, so a changed wait shifts the checks after it. The last part needs no player: it reads
 * pixels of the baked map tiles along the bus's route.
 */
#include "app/build_settings.h"
#include "engine/files.h"
#include "engine/image.h"
#include "screens/level_screen.h"
#include "screens/map_popups.h"
#include "support/player.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;

// The two ends of the scroll. It falls as the view climbs, so the larger number shows the foot of
// the map and -7600 its top.
constexpr double kTop = -300;
constexpr double kBottom = -7600;

/// The raw scroll of the map, read off its first tile.
double scroll() {
    // On an unscrolled map the first tile's centre lies at 384, so the rest is the shift. A point
    // at height y on the map shows at y plus the scroll: 4872 under a scroll of -4500 shows at
    // 372, near the middle of the window.
    return Player::centreOf(Player::find("LS_Background_1.png")).y - 384;
}

/// Drags the map, a window's half at a time, until it shows `target`.
void scrollTo(Player& player, double target) {
    // A target beyond the map's ends is never reached, so the cap of 40 ends the loop there. Going
    // from -300 to -4500 takes 14 drags.
    for (int drags = 0; std::abs(scroll() - target) > 0.5 && drags < 40; ++drags) {
        const double drag = std::clamp(target - scroll(), -300.0, 300.0);
        // The drag is centred on the window's middle: a full one of 300 runs from 234 to 534, and
        // so stays inside the window in both directions.
        player.drag({512, 384 - drag / 2}, {512, 384 + drag / 2});
    }
}

/// Enters the map on a saved game that holds these keys besides the first-run ones.
void enterMap(Player& player, const UserDefaults::Values& keys, int child = 1) {
    // A key given here replaces a first-run key of the same name.
    for (const auto& [key, value] : keys) {
        store().set(key, value);
    }
    store().flush();
    // The chosen child lives in the state object, not among the saved keys, so it has to be set
    // before the jump to the map.
    state.WhichCharacter = child;
    player.jumpTo(Screen::Map);
}

/// The child standing there, on screen or not.
Sprite* childAt(Vec2 place) {
    // The pattern takes in front and back pictures of each child. Positions are places on the map
    // and do not change with the scroll. A hidden or fully faded child at the place does not
    // count, and a caller gets null if nobody stands there.
    for (Sprite* child : Player::findAll("Char?_*Side_Anim_?.png")) {
        if (child->visible() && child->opacity() > 0 && distance(child->position(), place) < 1) {
            return child;
        }
    }
    return nullptr;
}

// Each of the rooms 1 to 4 has a dark cover, and the room is open while that cover is hidden.
bool roomIsOpen(int room) {
    return !Player::find(numbered("LS_Home_1_DarkPart_%d.png", room))->visible();
}

// The open rooms in rising order, so that a test can compare them with a plain list.
std::vector<int> openRooms() {
    std::vector<int> open;
    for (int room = 1; room <= 4; ++room) {
        if (roomIsOpen(room)) {
            open.push_back(room);
        }
    }
    return open;
}

// The levels of the buildings without a padlock, in rising order. The padlocks share one picture
// and carry no level, so the place is what ties one to its building.
std::vector<int> openBuildings() {
    std::vector<int> open;
    const auto padlocks = Player::findAll("Lvl_Lock_1.png");
    for (int level = kFirstSchoolLevel; level <= 11; ++level) {
        const Vec2 centre = Player::find(numbered("LS_Home_%d.png", level))->position();
        // The places are compared exactly, so a padlock drawn even slightly off its building's
        // centre would make the building count as open.
        const bool locked = std::any_of(padlocks.begin(), padlocks.end(), [centre](const Sprite* padlock) {
            return padlock->visible() && isAvailable(padlock) && padlock->position() == centre;
        });
        if (!locked) {
            open.push_back(level);
        }
    }
    return open;
}

bool glowShows() {
    return Player::seen("Welldone_Round_Light.png") != nullptr;
}

// Goes from a saved game to the picture the map makes of it: each row gives the keys and then the
// open rooms, open buildings, the child's place, the scroll and the glow. Two shorter parts
// follow, one for the children waiting at the parked bus and one for what the map resets when it
// opens.
TEST(Map, ShowsTheLocksAndTheChildWhereTheSavedGameSays) {
    // Used twice: as a row of the table, and further down to show that the map clears
    // DirectComeFromSchoolView, which is why it has to be true here.
    const UserDefaults::Values atSchool{{"WhichLevelComplete", 6},          {"ISReachParking", true},
                                        {"ISLevelDoorOpen", true},          {"WhichLevelSelected", 5},
                                        {"DirectComeFromSchoolView", true}, {"FirstFourLevelComplete_6", 1}};
    // The story names both the trace and the screenshot. The child's place and the scroll belong
    // together: in the drawing room row the child at 5557 under a scroll of -5211 shows at 346.
    const struct {
        const char* story;
        UserDefaults::Values keys;
        std::vector<int> rooms;
        std::vector<int> buildings;
        Vec2 child;
        double scroll;
        bool glow;
    } cases[]{
        {"first visit", {}, {1}, {}, {664, 812}, kTop, false},
        {"bathroom done",
         {{"WhichLevelComplete", 2}, {"FirstFourLevelComplete_2", 1}},
         {1, 2},
         {},
         {391, 601},
         kTop,
         false},
        {"bedroom left last",
         {{"WhichLevelComplete", 4},
          {"FirstFourLevelComplete_2", 1},
          {"FirstFourLevelComplete_3", 1},
          {"FirstFourLevelComplete_4", 1},
          {"WhichLevelSelected", 2}},
         {1, 2, 3, 4},
         {},
         {391, 601},
         kTop,
         false},
        {"whole day done",
         {{"WhichLevelComplete", 3}, {"AllLevelComplete", true}},
         {1},
         {6, 7, 8, 9, 10, 11},
         {158, 778},
         kTop,
         false},
        {"through the gate", atSchool, {1}, {6, 7}, {588, 4872}, -4500, true},
        {"drawing room left",
         {{"WhichLevelComplete", 9}, {"ISReachParking", true}, {"ISLevelDoorOpen", true}, {"WhichLevelSelected", 8}},
         {1},
         {6, 7, 8, 9},
         {629, 5557},
         -5211,
         true},
        {"child changed before the ride",
         {{"WhichLevelComplete", 5},
          {"FirstFourLevelComplete_2", 1},
          {"FirstFourLevelComplete_3", 1},
          {"FirstFourLevelComplete_4", 1},
          {"FirstFourLevelComplete_6", 1},
          {"ChangeCharValue", true},
          {"WhichLevelSelected", 1}},
         {1, 2, 3, 4},
         {6},
         {664, 812},
         kTop,
         false},
        {"bus parked, gate shut",
         {{"WhichLevelComplete", 5}, {"ISReachParking", true}, {"FirstFourLevelComplete_6", 1}},
         {1},
         {6},
         {162, 4299},
         -4100,
         false},
    };
    // Each row gets its own player, because a row lists just its own keys and its expectations
    // leave no room for keys of the row before.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.story);
        Player player;
        enterMap(player, each.keys);
        // Four seconds let the first visit's walk end at {664, 812}; after two the child would
        // still be on its way.
        player.wait(4);
        player.shot(each.story);
        EXPECT_EQ(openRooms(), each.rooms);
        EXPECT_EQ(openBuildings(), each.buildings);
        EXPECT_NE(childAt(each.child), nullptr);
        EXPECT_NEAR(scroll(), each.scroll, 0.5);
        EXPECT_EQ(glowShows(), each.glow);
    }
    // Entry n - 1 is the place of child n, whichever child the player has chosen.
    constexpr std::array<Vec2, kChildCount> parkingSpots{{{162, 4299}, {107, 4269}, {68, 4244}, {12, 4211}}};
    for (int child = 1; child <= kChildCount; ++child) {
        SCOPED_TRACE(child);
        Player player;
        enterMap(player, {{"WhichLevelComplete", 5}, {"ISReachParking", true}, {"WhichLevelSelected", 4}}, child);
        for (int n = 1; n <= kChildCount; ++n) {
            // The assertion has to stop the test on null, since the next line reads the picture
            // through this pointer.
            const Sprite* waiting = childAt(parkingSpots.at(n - 1));
            ASSERT_NE(waiting, nullptr) << "the bus came back from the dressing room, and all four wait by it";
            EXPECT_EQ(waiting->picture(), numbered("Char%d_FrontSide_Anim_3.png", n));
        }
    }
    Player player;
    enterMap(player, atSchool);
    EXPECT_EQ(Player::allSeen("Char?_*Side_Anim_?.png").size(), 1U) << "only the player's child";
    // The save held true, so false here shows that the map itself took the key back.
    EXPECT_FALSE(store().getBool("DirectComeFromSchoolView"));

    // The four flags are raised together before the map is entered anew, so a single one left up
    // fails the check.
    state.IsWellDone = state.IsSubLevelFoodView = state.IsSublevelScienceView = state.IsSubViewVideoWatch = true;
    goTo(Screen::Map);
    EXPECT_FALSE(state.IsWellDone || state.IsSubLevelFoodView || state.IsSublevelScienceView ||
                 state.IsSubViewVideoWatch)
        << "the last level's outcome and its sub-hub are forgotten";
}

// Follows child 3 from {1149, 451}, where it is seen from behind, to {664, 812}, where it faces
// the front. Child 1 stands elsewhere meanwhile, so a mix-up of the two shows in the picture
// names.
TEST(Map, WalksTheChildInOnTheFirstVisitAndKeepsTheChildrenApart) {
    Player player;
    enterMap(player, {}, 3);
    // Checked right after entering, before time passes, since this is where the walk starts.
    ASSERT_NE(childAt({1149, 451}), nullptr);
    EXPECT_THAT(childAt({1149, 451})->picture(), testing::StartsWith("Char3_BackSide_Anim_"));
    ASSERT_NE(childAt({324, 2055}), nullptr);
    EXPECT_EQ(childAt({324, 2055})->picture(), "Char1_FrontSide_Anim_3.png");
    player.wait(2);
    player.shot("walking");
    const Sprite* walking = Player::find("Char3_BackSide_Anim_?.png");
    // Halfway through, the child must have climbed but still wear a back picture, which is how it
    // was found.
    EXPECT_GT(walking->y(), 451);
    player.wait(2);
    ASSERT_NE(childAt({664, 812}), nullptr);
    EXPECT_EQ(childAt({664, 812})->picture(), "Char3_FrontSide_Anim_3.png");
}

TEST(Map, ScrollsBetweenItsEndsAndEntersOnlyOnATap) {
    Player player;
    enterMap(player, {{"WhichLevelComplete", 2}, {"FirstFourLevelComplete_2", 1}});
    // The target lies beyond the end on purpose. The 7300 from end to end need 25 drags, so the 40
    // allowed are enough to run into the stop.
    scrollTo(player, -9000);
    EXPECT_NEAR(scroll(), kBottom, 0.5);
    player.shot("top of the map");
    scrollTo(player, 500);
    EXPECT_NEAR(scroll(), kTop, 0.5);

    const Sprite* bedroom = Player::find("LS_Home_1_DarkPart_2.png");
    // The finger comes down 12 above the middle of the bedroom and lifts on it. That counts as a
    // drag, although it ends on an open room.
    player.drag(Player::centreOf(bedroom) + Vec2{0, 12}, Player::centreOf(bedroom));
    // Room 3 is closed because the save has the key for room 2 but none for room 3.
    player.tap(Player::find("LS_Home_1_DarkPart_3.png"));
    player.wait(0.5);
    EXPECT_EQ(nameOfStage(), "LevelScreen") << "a drag and a closed room open nothing";

    // Raised just before the tap, so that finding it false afterwards can only come from entering
    // the room.
    store().set("ISReachParking", true);
    player.tap(bedroom);
    EXPECT_EQ(state.WhichLevel, 2);
    EXPECT_FALSE(store().getBool("ISReachParking"));
    EXPECT_EQ(store().getInt("WhichLevelSelected"), 2);
    EXPECT_NE(nameOfStage(), "LevelScreen");
}

// A tap on a building first puts the player's child at its door and starts the level about a
// second later. The checks after half a second fall between the two. The child must be moved
// there, not doubled, whether it came from the parked bus or from inside the gate.
TEST(Map, ShowsTheChildAtTheDoorOfTheBuildingBeforeItsLevel) {
    // A building opened on an earlier day can be entered while the children still wait by the parked bus.
    const UserDefaults::Values waitingByTheBus{
        {"WhichLevelComplete", 5}, {"ISReachParking", true}, {"FirstFourLevelComplete_6", 1}};
    // The two saves differ in where the children are beforehand: by the bus with the gate shut, or
    // already through the gate. The outcome must be the same.
    for (const UserDefaults::Values& keys : {waitingByTheBus, {{"WhichLevelComplete", 6}, {"ISLevelDoorOpen", true}}}) {
        Player player;
        enterMap(player, keys, 3);
        // At this scroll the door at 4872 shows at 372, so the building can be tapped.
        scrollTo(player, -4500);
        player.tap(Player::find("LS_Home_6.png"));
        player.wait(0.5);
        const Sprite* atTheDoor = childAt({588, 4872});
        ASSERT_NE(atTheDoor, nullptr);
        EXPECT_EQ(atTheDoor->picture(), "Char3_FrontSide_Anim_3.png") << "the player's own child";
        // A second Char3 picture would be the copy left behind at its former place.
        EXPECT_EQ(Player::allSeen("Char3_*Side_Anim_?.png").size(), 1U);

        // Coming back from the level, the map must put the child at the same door without another
        // tap, now with the glow.
        player.jumpTo(Screen::Map);
        const Sprite* back = childAt({588, 4872});
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->picture(), "Char3_FrontSide_Anim_3.png") << "back from the classroom, at its door";
        EXPECT_EQ(Player::allSeen("Char3_*Side_Anim_?.png").size(), 1U);
        EXPECT_TRUE(glowShows());
        // The glow has to hang on the child itself, so that it goes wherever the child goes.
        EXPECT_EQ(Player::seen("Welldone_Round_Light.png")->parent(), back);
    }
    {
        // A copy with one more key: the child comes back to the door of building 6 while the gate
        // is still shut, so the march starts with the child away from the bus.
        UserDefaults::Values backFromTheClassroom = waitingByTheBus;
        backFromTheClassroom["WhichLevelSelected"] = 6;
        Player player;
        enterMap(player, backFromTheClassroom, 3);
        scrollTo(player, -4200);
        // The ring starts the march through the gate, and 1.5 seconds later the child is under
        // way, seen from behind.
        player.tap(Player::find("round_Indicator.png"));
        player.wait(1.5);
        EXPECT_EQ(Player::find("Welldone_Round_Light.png")->parent(), Player::find("Char3_BackSide_Anim_?.png"))
            << "the player's child marches in as itself";
        // findAll also returns sprites that are hidden or off screen, so one match rules out a
        // spare copy kept out of sight.
        EXPECT_EQ(Player::findAll("Char3_*Side_Anim_?.png").size(), 1U);
    }

    Player player;
    enterMap(player, {{"WhichLevelComplete", 8}, {"ISReachParking", true}, {"ISLevelDoorOpen", true}});
    scrollTo(player, -5300);
    player.tap(Player::find("LS_Home_8.png"));
    player.wait(0.5);
    player.shot("at the door");
    EXPECT_NE(childAt({629, 5557}), nullptr);
    // Half a second after the tap the level has not started yet, and a drag in that gap must not
    // move the map away from the door.
    player.drag({512, 300}, {512, 600});
    EXPECT_NEAR(scroll(), -5300, 0.5) << "the map is still until the level starts";
    player.wait(0.5);
    EXPECT_EQ(state.WhichLevel, 8);
    EXPECT_EQ(store().getInt("WhichLevelSelected"), 8);
    EXPECT_NE(nameOfStage(), "LevelScreen");
}

// Plays one trip from end to end: the ride, the parking, the gate and the start of level 5. Each
// part begins in the state the one before left, so neither the steps nor their waits can be
// reordered.
TEST(Map, DrivesTheChildrenToSchoolAndMarchesThemThroughTheGate) {
    Player player;
    enterMap(player,
             {{"WhichLevelComplete", 5},
              {"FirstFourLevelComplete_2", 1},
              {"FirstFourLevelComplete_3", 1},
              {"FirstFourLevelComplete_4", 1},
              {"FirstFourLevelComplete_6", 1},
              {"WhichLevelSelected", 4}},
             2);
    // The ride opens at -800, not at the top end of -300, because the view goes along with the
    // bus.
    EXPECT_NEAR(scroll(), -800, 0.5);
    for (int second = 0; second < 19; ++second) {
        player.wait(1);
        player.shot("bus ride");
        // After the fourth second a tap and a drag are thrown in. They must neither open anything
        // nor shift the place where the view comes to rest.
        if (second == 3) {
            player.tap({512, 384});
            player.drag({512, 300}, {512, 600});
        }
    }
    EXPECT_EQ(nameOfStage(), "LevelScreen") << "nothing answers during the ride";
    // The key is asked for 19.3 seconds into the ride, once the bus has had time to park.
    player.wait(0.3);
    EXPECT_TRUE(store().getBool("ISReachParking"));
    // Looked up once and kept, as the same ring hides and shows again through the rest of the
    // test.
    Sprite* ring = Player::find("round_Indicator.png");
    player.wait(5);
    EXPECT_NEAR(scroll(), -4100, 0.5) << "a drag during the ride changes nothing";
    // The ring is used twice. This first tap hides it and brings the four children out beside the
    // bus; within a second it is back, and the next tap opens the gate.
    player.tap(ring);
    EXPECT_FALSE(ring->visible());
    player.wait(1);
    player.shot("parked");
    for (int n = 1; n <= kChildCount; ++n) {
        // Child n belongs at entry n - 1. The outer parentheses keep the macro from splitting its
        // arguments at the commas of the list.
        EXPECT_EQ(Player::seen(numbered("Char%d_FrontSide_Anim_3.png", n))->position(),
                  (std::array<Vec2, 4>{{{162, 4299}, {107, 4269}, {68, 4244}, {12, 4211}}}[n - 1]));
    }
    ASSERT_TRUE(ring->visible());

    player.tap(ring);
    EXPECT_TRUE(store().getBool("ISLevelDoorOpen"));
    EXPECT_FALSE(ring->visible());
    // The march is still on the map after 12 seconds and has given way to the level at 13.1, which
    // brackets the moment of the change.
    for (int second = 0; second < 12; ++second) {
        player.wait(1);
        player.shot("through the gate");
    }
    EXPECT_NEAR(scroll(), -4400, 0.5);
    EXPECT_EQ(nameOfStage(), "LevelScreen");
    player.wait(1.1);
    EXPECT_EQ(state.WhichLevel, 5);
    EXPECT_EQ(store().getInt("WhichLevelSelected"), 5);
    // Left for the next visit: the map reads it to know the child came through the gate, and
    // clears it again.
    EXPECT_TRUE(store().getBool("DirectComeFromSchoolView"));
    EXPECT_NE(nameOfStage(), "LevelScreen");
}

// A count of 3 brings the popup and is set back to 0 by it. For a player who has rated, no popup
// comes and the count stays at 3.
TEST(Map, OffersTheRatePopupAfterEveryThirdLevelUntilThePlayerRates) {
    for (const bool rated : {false, true}) {
        Player player;
        state.LevelRateCount = 3;
        enterMap(player, {{"IsRivewDone", rated}});
        player.wait(1);
        player.shot("rate");
        EXPECT_EQ(Player::seen("RatePopup.png") != nullptr, !rated);
        EXPECT_EQ(state.LevelRateCount, rated ? 3 : 0);
    }
    Player player;
    state.LevelRateCount = 3;
    enterMap(player, {});
    player.wait(1);
    // Offline, the rate button must not use up the offer: the popup stays until the other button
    // closes it.
    player.host.online = false;
    player.tap("RatePopupBtn.png");
    player.wait(1.1);
    EXPECT_NE(Player::seen("RatePopup.png"), nullptr) << "offline it stays";
    // Forgotten here so that the count below covers just the two taps on the closing button, the
    // second of which must be ignored.
    player.forgetSounds();
    player.tap("RatePopupBtn1.png");
    player.wait(0.3);
    player.tap("RatePopupBtn1.png");
    player.wait(1.5);
    EXPECT_EQ(player.heard("common tap.mp3"), 1);
    EXPECT_EQ(Player::seen("RatePopup.png"), nullptr);
    scrollTo(player, -1000);
    EXPECT_NEAR(scroll(), -1000, 0.5) << "the map is free again";

    // The count was used up by the first popup, so it has to be raised again for a second one.
    state.LevelRateCount = 3;
    player.host.online = true;
    player.jumpTo(Screen::Map);
    player.wait(1);
    player.tap("RatePopupBtn.png");
    EXPECT_THAT(player.host.openedUrls, ElementsAre(settings::kStorePage));
    EXPECT_TRUE(store().getBool("IsRivewDone"));
}

TEST(Map, ATouchThatClosesAPopupEntersNothingUnderIt) {
    // At the home the rate button lies over the bedroom, and the coming-soon OK button over the gym board.
    const UserDefaults::Values bedroomOpen{{"WhichLevelComplete", 3}, {"FirstFourLevelComplete_2", 1}};
    {
        Player player;
        state.LevelRateCount = 3;
        enterMap(player, bedroomOpen);
        player.wait(1);
        player.tap("RatePopupBtn.png");
        player.wait(0.5);
        EXPECT_TRUE(store().getBool("IsRivewDone"));
        EXPECT_EQ(nameOfStage(), "LevelScreen");
        // Entering the bedroom would have stored 2 here, so 0 shows that the touch went no further
        // than the popup.
        EXPECT_EQ(store().getInt("WhichLevelSelected"), 0);
    }
    Player player;
    enterMap(player, bedroomOpen);
    scrollTo(player, -7380);
    const Sprite* panel = Player::find("CommingSoonPopup.png");
    player.tap(Player::find("LS_CommingSoon_GymCenter.png"));
    player.wait(0.6);
    // The panel has to be at rest before the press, or the point taken from its button would no
    // longer be right.
    ASSERT_NEAR(Player::centreOf(panel).y, 384, 0.5);
    player.press(Player::centreOf(Player::find("CommingSoonPopup_OKBtn.png")));
    // The finger stays down for longer than the slide takes, so that it lifts over the bare gym
    // board.
    player.wait(0.7);
    player.lift();
    player.wait(0.6);
    // Out of use, the panel rests 1500 above the middle. Had the lift opened the board, the panel
    // would be back at 384 by now.
    EXPECT_NEAR(Player::centreOf(panel).y, 384 + 1500, 0.5) << "held until it had gone, the finger opens no board";
}

// The panel has two places, centred at 384 when open and 1500 higher when closed. Taps during a
// slide must not leave it anywhere between them or bring it back.
TEST(Map, ComingSoonSlidesBetweenTwoPlacesHoweverItIsTapped) {
    Player player;
    enterMap(player, {});
    // Lets the first visit's walk end before the map is scrolled.
    player.wait(4);
    scrollTo(player, -3500);
    const Sprite* panel = Player::find("CommingSoonPopup.png");
    const auto panelIsAt = [panel](double y) { return std::abs(Player::centreOf(panel).y - y) < 0.5; };

    player.tap(Player::find("LS_Coming_Soon_1.png"));
    player.wait(0.6);
    EXPECT_TRUE(panelIsAt(384 + 1500)) << "a plain board is no trigger";

    player.tap(Player::find("LS_HichKo_*.png"));
    // Shorter than the 0.6 seconds given for a whole slide elsewhere, so the taps that follow land
    // around its end.
    player.wait(0.45);
    for (int i = 0; i < 3; ++i) {
        player.tap({512, 297}); // as it settles, and as it leaves
    }
    scrollTo(player, -3000);
    player.wait(1);
    EXPECT_TRUE(panelIsAt(384 + 1500));
    EXPECT_NEAR(scroll(), -3000, 0.5) << "the map is free again";

    scrollTo(player, -4200);
    player.tap(Player::find("LS_FootBall.png"));
    player.wait(0.6);
    player.shot("coming soon");
    EXPECT_TRUE(panelIsAt(384));
    // Neither the drag nor the home button may act while the popup is open, which the stage and
    // the scroll below confirm.
    player.drag({512, 300}, {512, 600});
    player.tap("Setting_Home.png");
    EXPECT_EQ(nameOfStage(), "LevelScreen");
    EXPECT_NEAR(scroll(), -4200, 0.5) << "the map is still under the popup";
    player.tap("CommingSoonPopup_OKBtn.png");
    player.wait(0.6);
    EXPECT_TRUE(panelIsAt(384 + 1500));
}

// Plays on until a level starts and checks which one it was. The three saves lead to a room at
// home, over the bus ride to level 5, and straight into a school building.
TEST(Map, GuideEntersTheFurthestOpenLevelAndRidesTheBusToSchool) {
    const UserDefaults::Values homeDone{{"WhichLevelComplete", 5},       {"FirstFourLevelComplete_2", 1},
                                        {"FirstFourLevelComplete_3", 1}, {"FirstFourLevelComplete_4", 1},
                                        {"FirstFourLevelComplete_6", 1}, {"WhichLevelSelected", 4}};
    const struct {
        UserDefaults::Values keys;
        int level;
    } cases[]{
        {{{"WhichLevelComplete", 3}, {"FirstFourLevelComplete_2", 1}, {"FirstFourLevelComplete_3", 1}}, 3},
        {homeDone, 5},
        {{{"WhichLevelComplete", 10}, {"ISReachParking", true}, {"ISLevelDoorOpen", true}}, 10},
    };
    for (const auto& [keys, level] : cases) {
        Player player;
        // On these unrated saves a count of 3 brings up the rate popup first, so the way to the
        // level leads past it.
        state.LevelRateCount = 3;
        enterMap(player, keys);
        // The limit keeps play that gets nowhere from running on forever. It must leave ample room
        // for the bus trip, whose waits in the trip test add up to 38.4 seconds.
        player.playUntil([] { return nameOfStage() != "LevelScreen"; }, 120);
        EXPECT_EQ(state.WhichLevel, level);
    }
}

// Calls the popup directly, so that doubled calls reach it with no time between them. Of two
// openings and two presses on OK, one each may take effect.
TEST(ComingSoonPopup, ClosesOncePerOpeningAndAlwaysComesToRestInPlace) {
    Player player;
    enterMap(player, {});
    ComingSoonPopup* popup = Player::all<ComingSoonPopup>().front();
    const Sprite* ok = Player::find("CommingSoonPopup_OKBtn.png");
    // The OK comes once during the slide in and once after it has settled.
    for (const Seconds beforeOk : {0.2, 0.6}) {
        player.forgetSounds();
        popup->PopupOpnClose();
        popup->PopupOpnClose();
        player.wait(beforeOk);
        // Worked out after the wait, since the button moves with the panel and its point in the
        // window depends on the moment.
        const Vec2 onOk = ok->toWorld()(ok->middle());
        popup->press(onOk);
        popup->press(onOk);
        EXPECT_EQ(player.heard("Panel Entry.mp3"), 2) << "one slide in, one slide out";
        player.wait(0.6);
        EXPECT_EQ(popup->position(), (Vec2{0, 1500}));
        EXPECT_FALSE(popup->isOpen());
    }
    // A last opening after two full rounds must end exactly at the origin; an error that adds up
    // from slide to slide would show here.
    popup->PopupOpnClose();
    player.wait(0.6);
    EXPECT_EQ(popup->position(), (Vec2{0, 0}));
}

} // namespace
} // namespace game

namespace game {
namespace {

/// The colour of the map's drawing at a point of the map, read off the baked tile that holds it.
engine::Color mapColourAt(Vec2 point) {
    // Tiles are stacked upwards from number 1 and are wider than the 1024 of the map's
    // coordinates. For the point {852, 1179}, 1179 / 768 gives 1, so tile 2 holds it, at column
    // 852 + 171 = 1023 and row 1536 - 1179 = 357.
    constexpr int kTileWidth = 1366;
    constexpr int kTileHeight = 768;
    const int tile = static_cast<int>(point.y) / kTileHeight + 1;
    const auto picture = engine::Image::decodePng(
        engine::readFile(BUILD_DIR "/assets/" + numbered("LS_Background_%d.png", tile)).value_or(""));
    // An expectation and not an assertion, because an assertion cannot return from a function with
    // a result. A tile that cannot be read is recorded as a failure and yields a default colour.
    EXPECT_TRUE(picture.has_value()) << "tile " << tile;
    if (!picture) {
        return {};
    }
    // The drawing reaches 171 columns beyond either side of the map's coordinates, so x = 0 is
    // column 171.
    const int column = static_cast<int>(point.x) + (kTileWidth - 1024) / 2;
    // Rows count from the top of the picture down, while y grows upwards.
    const int row = tile * kTileHeight - static_cast<int>(point.y);
    return picture->at(column, row);
}

// Green has to lead both other channels by more than 10: with red at 100, a green of 111 may pass
// and 110 does not.
bool isGrass(engine::Color colour) {
    return colour.g > colour.r + 10 && colour.g > colour.b + 10;
}

TEST(MapArt, TheRoadCarriesBothWheelsOfTheBusAtEveryPointOfItsRide) {
    // Where the bus starts, each leg's end and the parking; its wheels touch the ground 46 below the picture's
    // middle and 74 to either side.
    const std::array<Vec2, 13> ride{{{1342, 978},
                                     {926, 1225},
                                     {375, 1598},
                                     {180, 1772},
                                     {452, 1985},
                                     {822, 2210},
                                     {576, 2378},
                                     {199, 2666},
                                     {822, 3085},
                                     {154, 3523},
                                     {847, 3975},
                                     {84, 4401},
                                     {466, 2100}}};
    // Stops one short of the end, because the thirteenth point is no part of the ride but a spot
    // on the grass, kept for the last check.
    for (std::size_t point = 0; point + 1 < ride.size(); ++point) {
        for (const double side : {-74.0, 74.0}) {
            // For the point {926, 1225} the wheels are at {852, 1179} and {1000, 1179}.
            const Vec2 wheel{ride[point].x + side, ride[point].y - 46};
            // The tile's last column, 1365, belongs to x = 1194; further right there is no picture
            // to read. This leaves out both wheels at the start, at 1268 and 1416.
            if (wheel.x < 1195) {
                EXPECT_FALSE(isGrass(mapColourAt(wheel))) << "a wheel of the bus at point " << point << " on the grass";
            }
        }
    }
    // Without this, a colour test that never recognised grass would pass the whole ride.
    EXPECT_TRUE(isGrass(mapColourAt(ride.back()))) << "the check knows grass when it sees it";
}

} // namespace
} // namespace game
