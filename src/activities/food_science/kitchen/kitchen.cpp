/*
 * Drives a kitchen from the walk-in to the end of the level, calling the derived class through
 * open(), resetStation() and close().
 */
#include "activities/food_science/kitchen/kitchen.h"

namespace game {

Kitchen::Kitchen(const Menu& menu) : Activity(100), customers_(*this, menu.wish, menu.blinkStagger) {
    assets().forgetTextures();
    EnterChar(menu.opensAfter);
    schedule("idle faces", menu.idleFaceEvery, [this] { customers_.Expression(); });
}

void Kitchen::EnterChar(Seconds opensAfter) {
    customers_.walkIn();
    scheduleOnce("open", opensAfter, [this] {
        customers_.first().order();
        open();
    });
}

void Kitchen::serve(const std::vector<std::string>& dish) {
    praiseAt({472, 481});
    customers_.CharacterChange(dish);
    // CharacterChange() has already moved the queue on, so an empty queue means that the last
    // customer was just served.
    if (!customers_.isEmpty()) {
        return resetStation();
    }
    finale();
    close();
    scheduleOnce("end", 2, [this] {
        state.IsSubViewDone = true;
        ViewComplete();
    });
}

} // namespace game
