/*
 * Turns a Screen value into a newly made scene, with one case for each screen. createScene has the
 * signature of Catalog, the function type that goTo calls through the shared state, so routing can
 * reach the scenes without including their headers. The scenes get no arguments here: whatever
 * they are to read from the state must be written before the call.
 */
#include "catalog.h"

#include "activities/food_science/burger_view.h"
#include "activities/food_science/popcorn_view.h"
#include "activities/food_science/science_electric_experiment.h"
#include "activities/food_science/science_lava_experiment.h"
#include "activities/food_science/sub_hub.h"
#include "activities/home/bag_packing.h"
#include "activities/home/bed_room_clean.h"
#include "activities/home/brush_view.h"
#include "activities/home/dressup.h"
#include "activities/music/music_view_play_area.h"
#include "activities/school/drawing_main_view.h"
#include "activities/school/puzzle_main_view.h"
#include "activities/school/school_room_cleaning.h"
#include "screens/character_selection.h"
#include "screens/level_screen.h"
#include "screens/loading_screen.h"
#include "screens/main_screen.h"
#include "screens/splash_screen.h"

namespace game {

// The caller owns the result. A new Screen value needs its own case here: without one the code
// still compiles, and the default hides the gap from the usual compiler warning about switches.
std::unique_ptr<Scene> createScene(Screen screen) {
    switch (screen) {
    case Screen::Splash: return SplashScreen::createScene();
    case Screen::Title: return MainScreen::createScene();
    case Screen::CharacterSelection: return Character_Selection::createScene();
    case Screen::Loading: return LoadingScreen::createScene();
    case Screen::Map: return LevelScreen::createScene();
    case Screen::Bathroom: return BrushView::createScene();
    case Screen::Bedroom: return BedRoomClean::createScene();
    case Screen::SchoolBag: return BagPacking::createScene();
    case Screen::DressingRoom: return Dressup::createScene();
    // Levels 5 and 6 both arrive here, since the table in routing gives them the same screen.
    case Screen::Classroom: return SchoolRoomCleaning::createScene();
    case Screen::PuzzleRoom: return Puzzle_MainView::createScene();
    case Screen::DrawingRoom: return Drawing_MainView::createScene();
    case Screen::MusicRoom: return MusicView_PlayArea::createScene();
    case Screen::FoodHub: return LevelScreen_FoodView::createScene();
    case Screen::Burger: return BurgerView::createScene();
    case Screen::Popcorn: return PopCornView::createScene();
    case Screen::ScienceHub: return LevelScreen_ScienceView::createScene();
    case Screen::LemonBattery: return Science_Electric_Experiment::createScene();
    case Screen::Lava: return Science_Lava_Experiment::createScene();
    // A value without a case gets an empty scene, not a null pointer.
    default: return std::make_unique<Scene>();
    }
}

} // namespace game
