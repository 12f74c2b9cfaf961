#pragma once

#include "engine/geometry.h"

namespace game {

using namespace engine; // the game speaks the engine's language throughout

} // namespace game
