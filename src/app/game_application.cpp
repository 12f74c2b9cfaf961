/*
 * Starts the game and carries it through pauses. The constructor must run first: it resets the
 * shared state, stores the catalog that goTo calls and attaches the host and the ad kit. launch
 * then fits the design space to the window, prepares the saved keys, flushes them together and
 * opens the splash screen.
 */
#include "app/game_application.h"

#include "app/ad_network.h"
#include "app/game.h"
#include "app/native_bridge.h"

namespace game {
namespace {

constexpr int kWideScreenInset = 44;
constexpr int kDefaultAdInterval = 60;

void fitWindow() {
    state.CurscreenSize = director().windowPixels();
    // A square window counts as portrait. The inset goes to one axis only; the other keeps its 0
    // from the reset.
    const bool landscape = state.CurscreenSize.x > state.CurscreenSize.y;
    director().setDesignSize(landscape ? kDesignSize : Size{kDesignSize.y, kDesignSize.x});
    state.isIphone5 = true;
    (landscape ? state.I5_Width : state.I5_Height) = kWideScreenInset;
}

void prepareAdKeys() {
    store().set(keys::kAdScale, 1.0F);
    if (store().getInt(keys::kAdInterval) < 1) {
        store().set(keys::kAdInterval, kDefaultAdInterval);
    }
    state.SECOND_AFTER_AD = store().getInt(keys::kAdInterval);
    // Dates the counter back by one interval: with 60 and a clock at 1000 it stores 940.
    store().set(keys::kAdCounter, static_cast<int>(NativeBridge::now() - state.SECOND_AFTER_AD));
}

void prepareFirstRun() {
    store().set(keys::kHasLaunched, true);
    for (const char* key :
         {keys::kHasRated, keys::kHasPickedChild, keys::kGateIsOpen, keys::kBusHasParked, keys::kAllLevelsComplete}) {
        store().set(key, false);
    }
    store().set(keys::kStoryLevel, 1);
    for (int level = 1; level <= 12; ++level) {
        store().set(keys::levelIsOpen(level), level == kBusRide ? 1 : 0);
    }
    store().set(keys::kPickedChild, 1);
}

} // namespace

GameApplication::GameApplication(HostActivity& host, AdKit& adKit, Catalog catalog) {
    // The reset comes before the catalog is stored, or it would wipe it.
    state = {};
    state.catalog = catalog;
    NativeBridge::getInstance()->attach(host);
    AdNetwork::getInstance()->attach(adKit);
}

void GameApplication::launch() {
    fitWindow();
    prepareAdKeys();
    // prepareFirstRun sets this flag itself, so later launches keep their progress.
    if (!store().getBool(keys::kHasLaunched)) {
        prepareFirstRun();
    }
    store().flush();
    goTo(Screen::Splash);
}

void GameApplication::enterBackground() {
    director().stopAnimation();
    audio().pauseAllEffects();
    // BG_Music_Vol is left alone, so that enterForeground can bring the volume back from it.
    audio().setMusicVolume(0.001);
}

void GameApplication::enterForeground() {
    director().startAnimation();
    if (state.isBG_Sound) {
        audio().resumeAllEffects();
        audio().setMusicVolume(state.BG_Music_Vol);
    }
}

} // namespace game
