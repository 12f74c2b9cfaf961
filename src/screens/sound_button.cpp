/*
 * Chooses the picture from `isBG_Sound` after the bridge has toggled the music; keep that order.
 */
#include "screens/sound_button.h"

#include "app/native_bridge.h"

namespace game {

const char* soundButtonPicture() {
    return state.isBG_Sound ? "SettingItem3.png" : "SettingItem4.png";
}

void switchMusic(Sprite* button) {
    NativeBridge::toggleMusic();
    button->setPicture(soundButtonPicture());
}

} // namespace game
