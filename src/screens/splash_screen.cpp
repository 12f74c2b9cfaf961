/*
 * Chains its timers instead of starting them together: 2 s, then 3 s until the ad kit starts, then
 * 1 s to the title, six in all.
 */
#include "screens/splash_screen.h"

#include "app/ad_network.h"

namespace game {

SplashScreen::SplashScreen() {
    addSprite("SplashScreen.png", middle());
    addSprite("SplashScreen2.png", middle())->setScale({0.8, 1});
    scheduleOnce("ads", 2, [this] { setPackageName(); });
}

void SplashScreen::setPackageName() {
    run(after(3, [this] {
        AdNetwork::getInstance()->initAdKit();
        AdNetwork::getInstance()->loadAdKit();
        scheduleOnce("title", 1, CallMethod);
    }));
}

void SplashScreen::CallMethod() {
    goTo(Screen::Title);
}

} // namespace game
