#pragma once

#include "app/game.h"

namespace game {

/// The picture of a sound button, by whether the music is on.
const char* soundButtonPicture();

/// Switches the music on or off, and the button's picture with it.
void switchMusic(Sprite* button);

} // namespace game
