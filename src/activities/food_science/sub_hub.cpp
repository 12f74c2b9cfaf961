/*
 * Shows two doors and turns a tap on one into a screen change, leaving notes in the global state
 * about where the player went. The constructor clears the door number, enter() sets it again
 * together with the flag its subclass names, and goHome() leaves by the loading screen instead.
 * Both ways out keep background_ busy for two seconds, and touches are ignored during that time.
 */
#include "activities/food_science/sub_hub.h"

#include "app/ad_network.h"

namespace game {
namespace {

constexpr std::array<Vec2, 2> kDoors{{{304, 475}, {742, 478}}};
constexpr std::array<Vec2, 2> kRays{{{301, 484}, {746, 484}}};

} // namespace

// The subclasses pass a temporary, so doors_ keeps a copy for enter() to read later.
SubHub::SubHub(const Doors& doors) : doors_(doors) {
    AdNetwork::getInstance()->showAdMobBannerAd();
    state.WhichSubLevelOpn = 0;
    settings_->setZ(1000);
    settings_->HideSettingPanel(); // the hub has a home button of its own

    addParticles("Snow_BgParticle.plist", middle());
    home_ = addSprite("SettingItem2.png", withInsets({58, 716}, kToLeftEdge));
    addSprite("Food_LS_Text.png", {509, 737})->run(forever(swell(1.5, 1), wait(3)));
    for (std::size_t i = 0; i < icons_.size(); ++i) {
        addSprite("Welldone_Round_Light.png", kRays[i])->run(radiate());
        icons_[i] = addSprite(numbered(doors.icons, static_cast<int>(i) + 1), kDoors[i]);
        // The waits of 0.1 and 0.2 seconds are repeated in each round, so the two doors keep
        // drifting out of step.
        icons_[i]->run(forever(wait(0.1 * static_cast<double>(i + 1)), hop(10, 20)));
    }
}

void SubHub::onTouchesBegan(const Touch& touch) {
    if (home_->holds(touch.point) && !home_->busy() && !background_->busy()) {
        goHome();
    }
    // A tap that has just gone home finds background_ busy here, so it cannot open a door as well.
    for (std::size_t i = 0; i < icons_.size() && !state.IsVideoPopUpOpn; ++i) {
        if (icons_[i]->holds(touch.point) && !background_->busy()) {
            return enter(i);
        }
    }
}

void SubHub::goHome() {
    state.IsSubViewDone = false;
    state.IsComeFromLevel = true; // with neither hub's flag set, the loading screen leads to the map
    background_->run(wait(2));
    audio().play("common tap.mp3");
    home_->run(pulse(0.3, 0.9));
    goTo(Screen::Loading);
}

void SubHub::enter(std::size_t door) {
    state.IsVideoPopUpOpn = false;
    background_->run(wait(2));
    audio().play("common tap.mp3");
    icons_[door]->run(sequence(easeBackOut(scaleTo(0.5, 0.9)), scaleTo(0.5, 1)));
    // Doors count from 1 here, as 0 means none taken. The second science door stores 2, sets
    // IsSublevelScienceView and goes to Screen::Lava.
    state.WhichSubLevelOpn = static_cast<int>(door) + 1;
    state.*doors_.startedHere = true;
    goTo(doors_.activities[door]);
}

LevelScreen_FoodView::LevelScreen_FoodView()
    : SubHub({"Food_LS_Level_%d.png", {Screen::Burger, Screen::Popcorn}, &GameState::IsSubLevelFoodView}) {}

LevelScreen_ScienceView::LevelScreen_ScienceView()
    : SubHub({"Science_LS_Level_%d.png", {Screen::LemonBattery, Screen::Lava}, &GameState::IsSublevelScienceView}) {}

} // namespace game
