#pragma once

#include "app/namespace.h"
#include "engine/layer.h"

namespace game {

/// Every scene that is entered from outside its own folder.
enum class Screen {
    Splash,
    Title,
    CharacterSelection,
    Loading,
    Map,
    Bathroom,
    Bedroom,
    SchoolBag,
    DressingRoom,
    Classroom,
    PuzzleRoom,
    DrawingRoom,
    MusicRoom,
    FoodHub,
    Burger,
    Popcorn,
    ScienceHub,
    LemonBattery,
    Lava,
};

/// Where the day's levels divide: four rooms at home, the bus ride, and the school's six.
inline constexpr int kLastHomeLevel = 4;
inline constexpr int kBusRide = 5;
inline constexpr int kFirstSchoolLevel = 6;
inline constexpr int kLastLevel = 11;

/// Makes the scenes. Screens ask for one another through it, and so need not know one another.
using Catalog = std::unique_ptr<Scene> (*)(Screen);

/// Leaves the running scene, and any beneath it, for a new one.
void goTo(Screen screen);

/// Starts `WhichLevel` as the map does: levels 10 and 11 open their sub-hubs. The bus ride is no scene of its own.
void enterLevel();

/// Starts the activity that has just ended once more.
void replayLevel();

/// Chooses what follows the loading screen, and clears the flags that said so.
void leaveLoadingScreen();

} // namespace game
