#include "activities/common/activity.h"
#include "activities/school/puzzle_main_view.h"
#include "screens/character_selection.h"
#include "screens/level_screen.h"
#include "support/scenes.h"

#include <gmock/gmock.h>
#include <iostream>
#include <set>

namespace game {
namespace {

using testing::IsEmpty;

constexpr int kChild = 3;
constexpr int kPuzzles = 6;
constexpr Vec2 kLevelEndHome{376, 235};

/// A hall of two doors, and the activity behind each.
struct Hall {
    const char* name;
    std::array<const char*, 2> doors;
    std::array<const char*, 2> activities;
};

constexpr std::array<Hall, 2> kHalls{{
    {"LevelScreen_FoodView", {"Food_LS_Level_1.png", "Food_LS_Level_2.png"}, {"BurgerView", "PopCornView"}},
    {"LevelScreen_ScienceView",
     {"Science_LS_Level_1.png", "Science_LS_Level_2.png"},
     {"Science_Electric_Experiment", "Science_Lava_Experiment"}},
}};

/// What the map shows of the day: the places that can be entered, where the children stand, the bus, the gate's ring.
struct MapView {
    std::vector<std::string> open;
    std::vector<std::pair<std::string, Vec2>> children;
    Vec2 bus;
    bool gateRing = false;

    bool operator==(const MapView&) const = default;
};

std::ostream& operator<<(std::ostream& out, const MapView& view) {
    out << "open:";
    for (const std::string& place : view.open) {
        out << ' ' << place;
    }
    out << "; children:";
    for (const auto& [child, place] : view.children) {
        out << ' ' << child << '@' << place.x << ',' << place.y;
    }
    return out << "; bus@" << view.bus.x << ',' << view.bus.y << "; gate ring " << view.gateRing;
}

MapView lookAtTheMap() {
    MapView view;
    for (int room = 1; room <= 4; ++room) {
        if (!Player::find(numbered("LS_Home_1_DarkPart_%d.png", room))->visible()) {
            view.open.push_back(numbered("room %d", room));
        }
    }
    const auto padlocks = Player::findAll("Lvl_Lock_1.png");
    for (int level = kFirstSchoolLevel; level <= kLastLevel; ++level) {
        const Vec2 place = Player::find(numbered("LS_Home_%d.png", level))->position();
        if (std::none_of(padlocks.begin(), padlocks.end(), [place](const Sprite* padlock) {
                return padlock->visible() && padlock->opacity() > 0 && padlock->position() == place;
            })) {
            view.open.push_back(numbered("level %d", level));
        }
    }
    for (const Sprite* child : Player::findAll("Char?_*Side_Anim_?.png")) {
        if (child->visible() && child->opacity() > 0) {
            view.children.emplace_back(child->picture().substr(0, 5), child->position());
        }
    }
    view.bus = Player::find("LS_Bus_*_1.png")->position();
    view.gateRing = Player::find("round_Indicator.png")->visible();
    return view;
}

/// A child's whole day, played by touches alone: the guides do each scene's next step, and the day itself chooses the
/// child, leaves each level's end, takes both doors of each hall and plays the puzzle room until every puzzle has come
/// up. It notes every scene and level as it starts.
class Day {
public:
    explicit Day(Player& player) : player_(player) {}

    void playUntil(const std::function<bool()>& happened, Seconds patience = 1800) {
        for (const Seconds deadline = player_.elapsed() + patience; note(), !happened();) {
            if (player_.elapsed() > deadline) {
                player_.shot("stuck");
                throw std::runtime_error{"the day is stuck in " + nameOfStage()};
            }
            if (!step()) {
                player_.playStep();
            }
        }
    }

    /// Quits and launches again, as a new process would, on the same saved game.
    void relaunch() {
        player_.restart();
        lastScene_ = nullptr;
        lastDepth_ = 0;
    }

    /// Plays on to the map, and waits there until nothing moves.
    void playToTheMapAtRest() {
        playUntil([] { return Player::isIn<LevelScreen>(); });
        player_.wait(8);
        note();
    }

    std::vector<std::string> scenes;
    std::vector<int> levels;
    std::set<std::string> puzzles;

private:
    /// Notes the scene that has started since the last look: a new one, not one uncovered by the end of a puzzle or a
    /// repair pushed over it.
    void note() {
        const Scene* running = director().runningScene();
        const int depth = director().sceneDepth();
        if (running != lastScene_ && depth >= lastDepth_) {
            scenes.push_back(nameOfStage());
            if (depth == 1 && Player::isIn<Activity>()) {
                levels.push_back(state.WhichLevel);
            }
        }
        lastScene_ = running;
        lastDepth_ = depth;
        if (Player::isIn<Puzzle_MainView>()) {
            for (const Sprite* bubble : Player::allSeen("Jigsaw_Char_Thnking_*")) {
                puzzles.insert(bubble->picture());
            }
        }
    }

    /// Does what no guide does, if there is such a thing to do now.
    bool step() {
        if (Player::levelHasEnded()) {
            leaveTheLevel();
        } else if (const Hall* hall = hallOnShow(); hall && Player::all<Card>().empty() && !state.isVideoPopup) {
            takeTheNextDoor(*hall);
        } else if (Player::isIn<Character_Selection>() && !Player::seen(numbered("CS_Char_%d.png", kChild))) {
            leafToTheChild();
        } else {
            return false;
        }
        return true;
    }

    void leaveTheLevel() {
        player_.shot("level-ends");
        player_.wait(3.5);
        const bool morePuzzles = Player::isIn<Puzzle_MainView>() && puzzles.size() < kPuzzles;
        morePuzzles ? player_.tap("Setting_Replay.png") : player_.tap(kLevelEndHome);
        player_.waitUntil([] { return !Player::levelHasEnded(); });
    }

    static const Hall* hallOnShow() {
        const std::string stage = nameOfStage();
        const auto* hall = std::ranges::find(kHalls, stage, &Hall::name);
        return hall == kHalls.end() ? nullptr : hall;
    }

    /// The first door whose activity has not been played yet, or the hall's way home.
    void takeTheNextDoor(const Hall& hall) {
        player_.wait(1);
        const auto* unplayed = std::ranges::find_if(hall.activities, [this](const char* activity) {
            return std::ranges::find(scenes, activity) == scenes.end();
        });
        const bool done = unplayed == hall.activities.end();
        if (const Sprite* button =
                Player::seen(done ? "SettingItem2.png" : hall.doors.at(unplayed - hall.activities.begin()))) {
            player_.tap(button);
        }
    }

    void leafToTheChild() {
        const auto arrows = Player::allSeen("CS_Next.png"); // the one on the left is turned round
        if (const auto next = std::ranges::max_element(arrows, {}, &Sprite::x);
            next != arrows.end() && (*next)->scale().x >= 1) {
            player_.tap(*next);
        }
        player_.wait(0.6);
    }

    Player& player_;
    const Scene* lastScene_ = nullptr;
    int lastDepth_ = 0;
};

std::vector<std::string> playableScenes() {
    std::vector<std::string> names;
    for (const PlayableScene& scene : kPlayableScenes) {
        names.emplace_back(scene.name);
    }
    return names;
}

std::vector<int> withoutRepeats(std::vector<int> levels) {
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    return levels;
}

const auto kTheWayIn =
    testing::ElementsAre("SplashScreen", "MainScreen", "Character_Selection", "LoadingScreen", "LevelScreen");

/// With a network, where videos unlock every choice, and without, where only the free ones can be had.
class WholeDay : public testing::TestWithParam<bool> {};

TEST_P(WholeDay, IsPlayedByTouchesFromTheFirstLaunchThroughARelaunchToItsEnd) {
    Player player{{.withMixer = true}};
    player.host.online = GetParam();
    Day day{player};
    day.playToTheMapAtRest();
    EXPECT_THAT(day.scenes, kTheWayIn);

    // The four rooms of the home, and the bus ride up to the school gate.
    day.playUntil([] { return Player::isIn<LevelScreen>() && store().getBool(keys::kBusHasParked); });
    day.playToTheMapAtRest();
    player.shot("before the relaunch");
    const MapView beforeTheRelaunch = lookAtTheMap();
    EXPECT_THAT(beforeTheRelaunch.open, testing::ElementsAre("room 1", "room 2", "room 3", "room 4", "level 6"));
    EXPECT_TRUE(beforeTheRelaunch.gateRing);
    EXPECT_THAT(day.levels, testing::ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(assets().missed(), IsEmpty());

    day.relaunch();
    const auto relaunch = static_cast<long>(day.scenes.size());
    day.playToTheMapAtRest();
    player.shot("after the relaunch");
    EXPECT_THAT(std::vector(day.scenes.begin() + relaunch, day.scenes.end()), kTheWayIn);
    EXPECT_EQ(lookAtTheMap(), beforeTheRelaunch);

    // Through the gate, into the classroom and on through every school building and both halls.
    day.playUntil([] { return Player::isIn<LevelScreen>() && store().getBool(keys::kAllLevelsComplete); }, 3600);
    day.playToTheMapAtRest();
    player.shot("the day is done");
    EXPECT_EQ(day.scenes.at(relaunch + 5), "SchoolRoomCleaning") << "the day goes on where it was";
    EXPECT_THAT(withoutRepeats(day.levels), testing::ElementsAre(1, 2, 3, 4, 5, 7, 8, 9, 10, 11));
    EXPECT_THAT(day.scenes, testing::IsSupersetOf(playableScenes())) << "every activity has been played";
    EXPECT_EQ(day.puzzles.size(), kPuzzles);
    const MapView atTheEnd = lookAtTheMap();
    EXPECT_THAT(atTheEnd.open,
                testing::IsSupersetOf({"level 6", "level 7", "level 8", "level 9", "level 10", "level 11"}));
    EXPECT_THAT(atTheEnd.children, testing::ElementsAre(testing::Pair(numbered("Char%d", kChild), testing::_)))
        << "the child chosen before the relaunch";
    EXPECT_THAT(audio().loopingEffects(), IsEmpty());
    EXPECT_THAT(assets().missed(), IsEmpty());
}

/// A day offline, each `every`th frame drawn by its changes the given way and then in full, in a window of half the
/// size, which makes it quicker and has each pixel cover two units of the world: the driver rounds the same for both
/// ways, so every pixel must be the same. Drawn in full over what the changes drew, the window goes on as the changes
/// alone would have left it, as long as each frame is the same. A window whose frame is kept in a texture is then
/// filled with another colour, as a buffer that the platform hands back may hold anything.
void compareEachFrameOfTheDay(Director::Redraw way, long every) {
    constexpr Size kPixels{640, 384};
    Player player;
    player.host.online = false;
    director().resizeWindow(kPixels);
    long steps = 0;
    long drawn = 0;
    long redrawn = 0;
    Image shown;
    std::set<std::string> differing;
    player.stepper = [&] {
        director().step();
        if (++steps % every != 0) {
            return;
        }
        director().setRedraw(way);
        if (director().draw()) {
            shown = director().keptFrame().image();
        }
        redrawn += director().keptFrame().redrawnPixels();
        director().setRedraw(Director::Redraw::Everything);
        director().draw();
        if (Renderer::read({kPixels}).pixels != shown.pixels) {
            differing.insert(nameOfStage());
        }
        if (way == Director::Redraw::Changes) {
            Renderer::clear({kPixels}, Color{255, 0, 255});
        }
        ++drawn;
    };
    Day day{player};
    day.playToTheMapAtRest();
    day.playUntil([] { return Player::isIn<LevelScreen>() && store().getBool(keys::kAllLevelsComplete); }, 3600);
    day.playToTheMapAtRest();
    EXPECT_THAT(day.scenes, testing::IsSupersetOf(playableScenes()));
    EXPECT_THAT(differing, IsEmpty()) << "the scenes of the frames that differ";
    const double share = static_cast<double>(redrawn) / static_cast<double>(drawn * kPixels.x * kPixels.y);
    // A frame drawn many steps after the last holds the changes of all of them, and is more often drawn whole.
    EXPECT_LT(share, every <= 4 ? 1.0 / 3 : 1.0 / 2) << "of the window drawn again on average";
    std::cout << drawn << " frames compared, " << share << " of the window drawn again on average\n";
}

/// Every frame, drawn over the last in the window. The sanitizers make a frame several times slower, and see every
/// eighth.
TEST(WholeDayDrawnByChanges, ShowsEveryFrameAsTheFullRedrawDoes) {
#ifdef UNDER_SANITIZERS
    compareEachFrameOfTheDay(Director::Redraw::ChangesInPlace, 8);
#else
    compareEachFrameOfTheDay(Director::Redraw::ChangesInPlace, 1);
#endif
}

/// Every fourth frame, drawn by its changes over the frame kept in a texture, which is copied into the window first.
TEST(WholeDayDrawnByChanges, KeptInATextureShowsEveryFrameAsTheFullRedrawDoes) {
#ifdef UNDER_SANITIZERS
    compareEachFrameOfTheDay(Director::Redraw::Changes, 16);
#else
    compareEachFrameOfTheDay(Director::Redraw::Changes, 4);
#endif
}

INSTANTIATE_TEST_SUITE_P(Network, WholeDay, testing::Bool(),
                         [](const auto& online) { return online.param ? "Online" : "Offline"; });

} // namespace
} // namespace game
