#include "catalog.h"

#include "activities/food_science/burger_view.h"
#include "activities/food_science/popcorn_view.h"
#include "activities/home/brush_view.h"
#include "activities/home/dressup.h"
#include "activities/music/music_view_play_area.h"
#include "activities/school/puzzle_main_view.h"
#include "screens/character_selection.h"
#include "screens/loading_screen.h"
#include "screens/main_screen.h"
#include "screens/splash_screen.h"

namespace game {

std::unique_ptr<Scene> createScene(Screen screen) {
    switch (screen) {
    case Screen::Splash: return SplashScreen::createScene();
    case Screen::Title: return MainScreen::createScene();
    case Screen::CharacterSelection: return Character_Selection::createScene();
    case Screen::Loading: return LoadingScreen::createScene();
    case Screen::Bathroom: return BrushView::createScene();
    case Screen::DressingRoom: return Dressup::createScene();
    case Screen::Burger: return BurgerView::createScene();
    case Screen::Popcorn: return PopCornView::createScene();
    case Screen::PuzzleRoom: return Puzzle_MainView::createScene();
    case Screen::MusicRoom: return MusicView_PlayArea::createScene();
    default: return std::make_unique<Scene>();
    }
}

} // namespace game
