#pragma once
// The click executor: plays the move engine's action codes on the game
// window as paced, jittered primary-button clicks, and stops as soon as the
// user takes over (button held, another window in front, auto-play off).

#include <functional>
#include <vector>

#include "screen/game_screen.h"

namespace ardwyn {

// What the executor needs from its callers: the supervisor owns the
// auto-play switch, the dialog framework provides the message pump that
// keeps timers and buttons alive during the pauses between codes.
struct ExecutorHooks {
    std::function<bool()> autoPlayOn;
    std::function<void()> pumpMessages;
    // Between the two presses of a move (only when both are pressed): false
    // leaves the second press out. None: both are pressed straight away.
    std::function<bool()> beforeSecondPress;
};

// Plays the codes in order: 0..24 click that element's rectangle, MOVE_CODE
// clicks the two move points. Between codes it waits PlaySpeed x 301 ms.
// Always returns true.
bool playActions(GameScreen& screen, const std::vector<int>& codes, const ExecutorHooks& hooks);

}  // namespace ardwyn
