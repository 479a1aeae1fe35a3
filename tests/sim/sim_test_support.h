#pragma once
// A pass of the real screen reader over a browser on the simulated desktop,
// and (from sim/expected_reading.h) what a correct reading of the page answers.

#include <string>

#include "board/board_state.h"
#include "screen/game_screen.h"
#include "screen/screen_types.h"
#include "settings/settings.h"
#include "sim/expected_reading.h"
#include "sim/page_layout.h"
#include "sim/scenario.h"
#include "sim/sim_browser.h"

namespace ardwyn::sim::testing {

using sim::boardIsRead;
using sim::expectedMode;
using sim::expectedPassFlags;
using sim::visibleElements;

// Runs game-area search until it hits (at most the six regions of a full
// sweep), then one screen-state reading, as ardwyn-cli analyse does.
inline ElementFlags analyseOnce(GameScreen& screen) {
    for (int attempt = 0; attempt < 6 && !screen.locateGame(); ++attempt) {
    }
    return screen.readScreenState();
}

}  // namespace ardwyn::sim::testing
