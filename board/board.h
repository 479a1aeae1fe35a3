#pragma once
// Board model and move engine: the territory map and tables, the module state
// shared with the engine's worker, and the engine itself.

#include "board/board_state.h"
#include "board/engine.h"
#include "board/territory.h"
