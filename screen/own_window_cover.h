#pragma once
// Whether the assistant's own window lies over the part of the game window
// a pass reads. The capture is taken from the screen, so whatever covers the
// game is read as the game; a pass that would read the assistant's own
// pixels gives up instead.

#include "base/rect.h"
#include "platform/platform.h"

namespace ardwyn {

// True when `own` is shown, stacked above `game` and overlaps `area`
// (inclusive, game-window coordinates).
[[nodiscard]] bool ownWindowCovers(const Platform& platform, WindowId own, WindowId game,
                                   const Rect& area);

}  // namespace ardwyn
