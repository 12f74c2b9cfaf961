#pragma once

// What every screen and activity is written in: the engine's vocabulary, the game's state and its design space.

#include "app/design_space.h"
#include "app/game_state.h"
#include "app/item_state.h"
#include "app/keys.h"
#include "app/motions.h"
#include "engine/actions.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/particle_system.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "engine/text.h"
