/*
 * Decides which scene comes next and replaces all the scenes with it. enterLevel and replayLevel
 * look up WhichLevel in the table of levels, while leaveLoadingScreen first acts on flags that
 * were left in the shared state. The scene itself is made in goTo by the catalog, so
 * GameApplication must have stored one before.
 */
#include "app/routing.h"

#include "app/game_state.h"
#include "engine/director.h"

#include <algorithm>

namespace game {
namespace {

struct SubHub {
    Screen first;
    Screen second;
    // The flag that leads leaveLoadingScreen back to this sub-hub.
    bool GameState::*startedFromIt;
};

struct Level {
    int number;
    Screen screen;
    std::optional<SubHub> subHub{};
};

// Levels 5 and 6 share a screen, so a level is found by its number or its flag, not by its screen.
constexpr std::array<Level, kLastLevel> kLevels{{
    {1, Screen::Bathroom},
    {2, Screen::Bedroom},
    {3, Screen::SchoolBag},
    {4, Screen::DressingRoom},
    {kBusRide, Screen::Classroom},
    {6, Screen::Classroom},
    {7, Screen::PuzzleRoom},
    {8, Screen::DrawingRoom},
    {9, Screen::MusicRoom},
    {10, Screen::FoodHub, SubHub{Screen::Burger, Screen::Popcorn, &GameState::IsSubLevelFoodView}},
    {11, Screen::ScienceHub, SubHub{Screen::LemonBattery, Screen::Lava, &GameState::IsSublevelScienceView}},
}};

const Level* findLevel(auto matches) {
    const auto* found = std::find_if(kLevels.begin(), kLevels.end(), matches);
    return found == kLevels.end() ? nullptr : found;
}

const Level* currentLevel() {
    return findLevel([](const Level& level) { return level.number == state.WhichLevel; });
}

void enter(const Level& level) {
    if (level.subHub) {
        state.IsSubViewDone = false;
        // Cleared on arrival, or the next way home would lead here again.
        state.*level.subHub->startedFromIt = false;
    }
    goTo(level.screen);
}

} // namespace

void goTo(Screen screen) {
    director().replaceAllScenes(state.catalog(screen));
}

void enterLevel() {
    // The bus ride, or a number outside the table such as the initial 0, leaves the running scene
    // in place.
    if (const Level* level = currentLevel(); level && level->number != kBusRide) {
        enter(*level);
    }
}

void replayLevel() {
    if (const Level* level = currentLevel(); level && level->subHub) {
        // Any value but 1 opens the second activity.
        goTo(state.WhichSubLevelOpn == 1 ? level->subHub->first : level->subHub->second);
    } else if (level) {
        goTo(level->screen);
    }
}

void leaveLoadingScreen() {
    if (std::exchange(state.IsComeFromMainScreen, false)) {
        return goTo(Screen::Map);
    }
    if (!std::exchange(state.IsComeFromLevel, false)) {
        return enterLevel();
    }
    // With IsSubLevelFoodView set this finds level 10 and returns to its hub, whatever WhichLevel
    // says. With no flag set the map follows.
    const Level* origin =
        findLevel([](const Level& level) { return level.subHub && state.*level.subHub->startedFromIt; });
    origin ? enter(*origin) : goTo(Screen::Map);
}

} // namespace game
