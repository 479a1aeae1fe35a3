#pragma once
// Synthetic mouse input on the whole desktop: absolute pointer moves, one
// primary-button click at a jittered point of a window rectangle, and a
// wait that keeps the user-interface thread's messages flowing.

#include <cstdint>
#include <functional>

#include "base/point.h"
#include "base/rect.h"
#include "platform/platform.h"
#include "platform/primary_button.h"  // isPrimaryButtonDown

namespace ardwyn {

// Normalised 0..65535 coordinates of a screen pixel as the absolute move
// takes them: (65535.0 / (screen width - 1)) * x, truncated towards zero;
// likewise y. With more than one monitor the range spans the virtual screen
// instead: (65535.0 / (its width - 1)) * (x - its left), with the
// virtual-desktop flag.
[[nodiscard]] MouseInput absoluteMoveInput(const Platform& platform, Point screenPoint);

// Moves the pointer to a screen pixel with one absolute move event.
void moveMouseAbsolute(Platform& platform, Point screenPoint);

// Clicks the primary button once at a random point of `rect` (window
// coordinates, never on its right or bottom edge), waiting settleMs after
// the move and restoreMs after the release, then puts the pointer back.
// False, with no input sent, when the window no longer exists or another
// window covers the chosen point.
bool clickInRect(Platform& platform, WindowId window, const Rect& rect, std::uint32_t restoreMs,
                 std::uint32_t settleMs);

// Returns once `ms` have passed on the tick counter, calling `pump` (which
// dispatches every pending message of the thread) and sleeping 1 ms after
// each pass. An empty pump only sleeps.
void waitPumping(Platform& platform, std::uint32_t ms, const std::function<void()>& pump);

}  // namespace ardwyn
