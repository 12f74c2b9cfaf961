/*
 * Tests the packing of the school bag against the clock, from the opening of the bag to the
 * level-end screen. The list differs between visits, so the helpers read it from the screen and
 * turn a row into an object number, and the tests work by row. The SchoolBag fixture starts with
 * the bag open; tests of the opening, the countdown and the wall clock make their own player. The
 * outcome is judged by the ticks, the praise, the level-end screen and the progress in the store.
 */
#include "activities/home/school_bag/checklist.h"
#include "screens/welldone_screen.h"
#include "support/player.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <set>

namespace game {
namespace {

using testing::ElementsAre;

constexpr Vec2 kIntoTheBag{672, 323};
// Lower than the bag in y terms it is not: this point has the same x as kIntoTheBag and a y 147
// greater, so a thing held here needs only a short move to be dropped in.
constexpr Vec2 kBesideTheBag{672, 470};

/// What the digital display beside the wall clock reads.
std::string display() {
    std::string text;
    for (const Label* label : Player::all<Label>()) {
        // The display has no name to search by, so its labels are picked by where they stand, and
        // their texts are joined into a reading such as "00:59".
        if (label->y() > 700 && label->x() > 440 && label->x() < 540) {
            text += label->text();
        }
    }
    return text;
}

/// The numbers of the objects on the checklist, from the top, and whether each is ticked.
std::vector<std::pair<int, bool>> checklist() {
    std::vector<std::pair<int, bool>> rows;
    for (const Sprite* tick : Player::findAll("BagPack_Right.png")) {
        const auto* row = dynamic_cast<const Sprite*>(tick->parent());
        const std::string& picture = row->picture();
        // The number follows the last underscore: from a name ending in "_7.png", stoi reads 7 and
        // stops at the dot. The tick sprite is there from the start, and a row counts as ticked
        // once its x scale is above 0.
        rows.emplace_back(std::stoi(picture.substr(picture.rfind('_') + 1)), tick->scale().x > 0);
    }
    return rows;
}

/// A room object, whether at home or in the hand.
Sprite* object(int number) {
    const auto atHome = Player::findAll(numbered("BagPack_UseTool_%d.png", number));
    // Some things change their picture while held, so the closed-up name is tried when the one
    // used at home is not found.
    return atHome.empty() ? Player::find(numbered("BagPack_UseTool_%d_1.png", number)) : atHome.front();
}

int ticked() {
    return static_cast<int>(std::ranges::count_if(checklist(), [](const auto& row) { return row.second; }));
}

bool failed() {
    return Player::seen("WllDone_LevelFail.png") != nullptr;
}

/// Level 3 as the map leaves it, with the bag open and the checklist in.
class SchoolBag : public testing::Test {
protected:
    // `player` is a member, so it is built and in the room before this body runs. The wait
    // matters, as the bag does not answer a tap made too early.
    SchoolBag() {
        player.wait(4);
        player.tap("BagPack_Bag_1.png");
    }

    // Rows count from 0, and at() throws for a row that is not on the list.
    int listed(std::size_t row) const { return checklist().at(row).first; }

    // Does not wait for the thing to land, so two calls in a row overlap.
    void pack(std::size_t row) { player.drag(object(listed(row)), kIntoTheBag); }

    /// Holds the thing beside the bag until `ready` and `later` more, then drops it in.
    void packWhen(std::size_t row, const std::function<bool()>& ready, Seconds later = 0) {
        player.press(Player::centreOf(object(listed(row))));
        player.slideTo(kBesideTheBag);
        // The limit of 70 s outlasts the countdown, so each reading down to 00:00 can be waited
        // for.
        ASSERT_TRUE(player.waitUntil(ready, 70));
        player.wait(later);
        player.moveTo(kIntoTheBag);
        player.lift();
    }

    Player player{Screen::SchoolBag};
};

TEST_F(SchoolBag, PackedInTimeItOpensTheDressingRoom) {
    player.finishLevel();

    EXPECT_EQ(ticked(), 5);
    EXPECT_EQ(player.heard("put in dust bin.mp3"), 5);
    EXPECT_EQ(player.heardPraise(), 5);
    EXPECT_FALSE(Player::seen("BagPack_Bag_1.png"));
    EXPECT_FALSE(failed());
    EXPECT_EQ(Player::all<WelldoneScreen>().size(), 1U);
    EXPECT_EQ(store().getInt("WhichLevelComplete"), 4);
    EXPECT_EQ(store().getInt("FirstFourLevelComplete_4"), 1);
}

TEST(SchoolBagClock, CountsAMinuteAndOneSecondThenTheLevelEndsAsAFailure) {
    Player player{Screen::SchoolBag};
    const int reached = store().getInt("WhichLevelComplete");
    // Reading half a second into the count keeps each sample away from the moment the display
    // changes.
    player.wait(1.5); // the count starts a second after the room appears
    std::vector<std::string> readings{display()};
    int ticks = 0;
    for (const int tick : {1, 2, 51, 52, 61}) {
        // exchange stores the new mark and returns the old one, so the waits are 1, 1, 49, 1 and 9
        // s.
        player.wait(tick - std::exchange(ticks, tick));
        readings.push_back(display());
        player.shot("display");
    }
    // The first reading is from before the loop. 01:00 shows twice because the count lasts 61 s:
    // 00:59 comes at mark 2, and 00:10 comes 49 s later at mark 51.
    EXPECT_THAT(readings, ElementsAre("01:00", "01:00", "00:59", "00:10", "00:09", "00:00"));
    EXPECT_EQ(player.heard("Time clock.mp3"), 10);
    // The level is still open while 00:00 shows, and ends within the next second.
    EXPECT_FALSE(Player::levelHasEnded());

    player.wait(1);
    ASSERT_TRUE(Player::levelHasEnded());
    player.wait(3.5);
    player.shot("too-late");
    EXPECT_TRUE(failed());
    EXPECT_EQ(Player::all<WelldoneScreen>().size(), 1U);
    EXPECT_EQ(player.heard("success_level_pop_up.mp3"), 0);
    // A failure must leave the stored progress as it was before the level.
    EXPECT_EQ(store().getInt("WhichLevelComplete"), reached);
    EXPECT_EQ(store().getInt("FirstFourLevelComplete_4"), 0);
}

struct LastDrop {
    const char* display; ///< when the fifth thing is dropped in
    // Extra time in the hand after the display first shows that reading.
    Seconds later;
    bool wellDone;
    int praised; ///< a thing that lands after the end is not praised
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LastDrop. A case then prints as "00:00 + 0.7 s" and not as raw bytes.
void PrintTo(const LastDrop& drop, std::ostream* out) {
    *out << drop.display << " + " << drop.later << " s";
}

// SchoolBag is already a testing::Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class SchoolBagLastDrop : public SchoolBag, public testing::WithParamInterface<LastDrop> {};

TEST_P(SchoolBagLastDrop, EndsTheLevelOnceWithWhatTimeWasLeft) {
    const LastDrop& drop = GetParam();
    for (std::size_t row = 0; row < 4; ++row) {
        pack(row);
    }
    packWhen(
        4, [&] { return display() == drop.display; }, drop.later);
    player.wait(5);

    EXPECT_TRUE(Player::levelHasEnded());
    EXPECT_EQ(Player::all<WelldoneScreen>().size(), 1U);
    EXPECT_EQ(failed(), !drop.wellDone);
    EXPECT_EQ(player.heardPraise(), drop.praised);
    EXPECT_EQ(store().getInt("FirstFourLevelComplete_4"), drop.wellDone ? 1 : 0);
}

// At 00:01 the level is won. At 00:00 it is lost, although a thing dropped at once still lands in
// time to be praised, which makes 5. Dropped 0.7 s later it lands after the end, which leaves 4.
INSTANTIATE_TEST_SUITE_P(Endings, SchoolBagLastDrop,
                         testing::Values(LastDrop{"00:01", 0, true, 5}, LastDrop{"00:00", 0, false, 5},
                                         LastDrop{"00:00", 0.7, false, 4}));

TEST_F(SchoolBag, AMissedDropOrALiftedFingerLosesNothing) {
    Sprite* first = object(listed(0));
    const Vec2 home = first->position();
    player.drag(first, home + Vec2{0, 150});
    EXPECT_EQ(first->position(), home);
    EXPECT_TRUE(isAvailable(first));
    EXPECT_TRUE(Player::seen("Common_hand.png")) << "the hand shows the first thing again";
    EXPECT_FALSE(Player::seen("common_ArrowIndication.png"));

    pack(0);
    pack(1); // while the first is still on its way into the bag
    player.wait(0.6);
    Sprite* third = object(listed(2));
    const Vec2 thirdHome = third->position();
    player.press(Player::centreOf(third));
    player.slideTo(kBesideTheBag);
    EXPECT_TRUE(Player::seen("common_ArrowIndication.png"));
    player.lift();

    EXPECT_EQ(third->position(), thirdHome);
    EXPECT_TRUE(Player::offered(third->picture()));
    EXPECT_EQ(ticked(), 2);
    EXPECT_EQ(Player::allSeen("BagPack_PanelItems_*.png").size(), 5U + 2U) << "the list, and two in the bag";
    EXPECT_FALSE(Player::seen("Common_hand.png")) << "once the first thing is packed, the hand stays away";

    // The two packed things and the returned third must leave the level winnable, so it is played
    // on to its end.
    player.playUntil(Player::levelHasEnded);
    EXPECT_FALSE(failed());
}

TEST_F(SchoolBag, OnlyTheListedThingsGoInAndTheOthersShowACross) {
    std::vector<int> others;
    for (int number = 0; number < 14; ++number) {
        if (std::ranges::none_of(checklist(), [number](const auto& row) { return row.first == number; })) {
            others.push_back(number);
        }
    }
    // There are 14 things, numbered 0 to 13, and 5 are on the list.
    ASSERT_EQ(others.size(), 9U);
    Sprite* wrong = object(others.front());
    const Vec2 home = wrong->position();
    player.forgetSounds();
    // The wrong thing is tried twice in quick succession, once by a drop and once by a tap. Both
    // make the tap sound, but only one cross may show.
    player.drag(wrong, kIntoTheBag);
    player.tap(wrong);
    player.wait(0.2);
    player.shot("cross");
    EXPECT_EQ(Player::allSeen("BagPack_Common_Close.png").size(), 1U) << "one cross in 0.3 s";
    EXPECT_EQ(player.heard("common tap.mp3"), 2);
    EXPECT_EQ(player.heard("put in dust bin.mp3"), 0);
    EXPECT_EQ(ticked(), 0);
    player.wait(0.4);
    EXPECT_TRUE(Player::allSeen("BagPack_Common_Close.png").empty());
    EXPECT_EQ(wrong->position(), home);
}

TEST_F(SchoolBag, SomeThingsAreClosedUpInTheHandAndOpenAgainAtHome) {
    for (std::size_t row = 0; row < Checklist::kRows; ++row) {
        const int number = listed(row);
        Sprite* thing = object(number);
        const std::string atHome = thing->picture();
        player.press(Player::centreOf(thing));
        player.slideTo(Player::centreOf(thing) + Vec2{0, 20});
        // Things 0 and 5 to 10 have a second picture for the hand: 7 becomes
        // BagPack_UseTool_7_1.png, while 3 keeps its own. Only the five listed things are tried,
        // so the list decides which of these are covered.
        const bool closesUp = number == 0 || (number >= 5 && number <= 10);
        EXPECT_EQ(thing->picture(), closesUp ? numbered("BagPack_UseTool_%d_1.png", number) : atHome) << number;
        player.lift();
        EXPECT_EQ(thing->picture(), atHome);
    }
}

TEST(SchoolBagRoom, EachVisitHasItsOwnListButTheThingsKeepTheirPlaces) {
    std::set<std::vector<std::pair<int, bool>>> lists;
    std::vector<std::vector<Vec2>> rooms;
    for (const unsigned seed : {1U, 2U, 3U}) {
        Player player{Screen::SchoolBag, 1, {.seed = seed}};
        lists.insert(checklist());
        // The reference holds for this round only, as the next emplace_back may move the vectors.
        std::vector<Vec2>& homes = rooms.emplace_back();
        for (int number = 0; number < 14; ++number) {
            homes.push_back(object(number)->position());
        }
    }
    // A set keeps equal lists once, so more than one entry means that the three seeds did not all
    // give the same list.
    EXPECT_GT(lists.size(), 1U);
    EXPECT_THAT(rooms, testing::Each(rooms.front()));
}

TEST(SchoolBagRoom, NothingCanBeTakenBeforeTheBagIsOpen) {
    Player player{Screen::SchoolBag};
    player.wait(1.2);
    // Too early for the bag. The taps on things that follow come while it is still shut, and none
    // of the three may make a sound.
    player.tap("BagPack_Bag_1.png");
    player.tap("BagPack_UseTool_0.png");
    player.wait(2);
    player.tap("BagPack_UseTool_1.png");
    EXPECT_EQ(player.heard("common tap.mp3"), 0);
    EXPECT_TRUE(Player::seen("round_Indicator.png"));

    player.tap("BagPack_Bag_1.png");
    EXPECT_EQ(player.heard("common tap.mp3"), 1);
    EXPECT_FALSE(Player::seen("round_Indicator.png"));
    EXPECT_TRUE(Player::seen("Common_hand.png"));
}

// A time of day and the rotation expected of each hand, in degrees.
struct LocalTime {
    int hour;
    int minute;
    double hourHand;
    double minuteHand;
};

/// Sets the local time zone to UTC for as long as it lives.
class InUniversalTime {
public:
    InUniversalTime() {
        ::setenv("TZ", "UTC", 1);
        ::tzset();
    }
    // A copy would restore the time zone a second time, when it went out of scope.
    InUniversalTime(const InUniversalTime&) = delete;
    InUniversalTime& operator=(const InUniversalTime&) = delete;
    ~InUniversalTime() {
        // A variable that was not set before is removed again, as an empty TZ is not the same as
        // none.
        before_ ? ::setenv("TZ", before_->c_str(), 1) : ::unsetenv("TZ");
        ::tzset();
    }

private:
    // Member initialisers run before the constructor's body, so this saves the old zone before it
    // is overwritten. It is kept as a string because setenv may invalidate the pointer from
    // getenv.
    std::optional<std::string> before_ =
        std::getenv("TZ") ? std::optional<std::string>{std::getenv("TZ")} : std::nullopt;
};

class SchoolBagWallClock : public testing::TestWithParam<LocalTime> {};

TEST_P(SchoolBagWallClock, ShowsTheTimeOfDay) {
    const LocalTime& time = GetParam();
    // Declared before the player, so it is destroyed after it and the zone holds for the player's
    // whole life.
    const InUniversalTime utc;
    Player player;
    // 20000 whole days after the epoch is a midnight in UTC, so hour 15 and minute 0 give exactly
    // 15:00.
    player.host.clock = std::chrono::system_clock::time_point{std::chrono::hours{24 * 20000 + time.hour} +
                                                              std::chrono::minutes{time.minute}};
    player.jumpTo(Screen::SchoolBag);
    // Full turns are taken off: at 30 degrees an hour, 15:00 would be 450, which counts as 90.
    EXPECT_EQ(std::fmod(Player::find("BagPack_Clock_Pin_Small.png")->rotation(), 360), time.hourHand);
    EXPECT_EQ(Player::find("BagPack_Clock_Pin_Big.png")->rotation(), time.minuteHand);
}

// The hour hand points at the full hour and does not creep: at 0:30 it is at 0, and at 9:45 at
// 270.
INSTANTIATE_TEST_SUITE_P(Times, SchoolBagWallClock,
                         testing::Values(LocalTime{15, 0, 90, 0}, LocalTime{0, 30, 0, 180},
                                         LocalTime{9, 45, 270, 270}));

} // namespace
} // namespace game
