#pragma once

#include "app/routing.h"

namespace game {

/// The one place that knows every scene.
std::unique_ptr<Scene> createScene(Screen screen);

} // namespace game
