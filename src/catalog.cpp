#include "catalog.h"

#include "activities/home/brush_view.h"
#include "activities/school/puzzle_main_view.h"
#include "screens/loading_screen.h"
#include "screens/splash_screen.h"

namespace game {

std::unique_ptr<Scene> createScene(Screen screen) {
    switch (screen) {
    case Screen::Splash: return SplashScreen::createScene();
    case Screen::Loading: return LoadingScreen::createScene();
    case Screen::Bathroom: return BrushView::createScene();
    case Screen::PuzzleRoom: return Puzzle_MainView::createScene();
    default: return std::make_unique<Scene>();
    }
}

} // namespace game
