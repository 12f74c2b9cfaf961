#pragma once

#include "support/player.h"

namespace game {

/// Pushes one puzzle over the running scene, without waiting for the room to offer it.
template <class Kind>
void openPuzzle(Player& player) {
    director().pushScene(Kind::createScene());
    player.step();
    player.forgetSounds();
}

/// Plays the open puzzle until it has popped itself.
inline void solvePuzzle(Player& player) {
    player.playUntil([] { return director().sceneDepth() == 1; });
}

} // namespace game
