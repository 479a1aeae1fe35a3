#pragma once
// Whether the assistant's own windows lie over the part of the game window a
// pass reads. The capture is taken from the screen, so whatever covers the
// game is read as the game; a pass that would read the assistant's own
// pixels gives up instead. And where the main dialog could go instead.

#include <optional>

#include "base/rect.h"
#include "base/window_rect.h"
#include "platform/platform.h"

namespace ardwyn {

// True when `own`, or a window it owns (directly or through other owned
// windows: the About box, the options, their file dialog), is shown, stacked
// above `game` and overlaps `area` (inclusive, game-window coordinates).
[[nodiscard]] bool ownWindowCovers(const Platform& platform, WindowId own, WindowId game,
                                   const Rect& area);

// The nearest place for `window` (same size) that lies wholly inside
// `workArea` and leaves `area` uncovered: beside it left or right, or above or
// below it; nullopt when none fits.
[[nodiscard]] std::optional<WindowRect> placeClearOf(const WindowRect& window,
                                                     const WindowRect& area,
                                                     const WindowRect& workArea);

}  // namespace ardwyn
