#include "screen/own_window_cover.h"

#include <algorithm>

namespace ardwyn {

bool ownWindowCovers(const Platform& platform, WindowId own, WindowId game, const Rect& area) {
    if (own == kNoWindow || own == game || !platform.isWindow(own) || !platform.isVisible(own) ||
        platform.isMinimised(own))
        return false;
    // Stacked above the game: listed before it, top first.
    const std::vector<WindowId> stack = platform.topLevelWindows();
    const auto ownAt = std::find(stack.begin(), stack.end(), own);
    const auto gameAt = std::find(stack.begin(), stack.end(), game);
    if (ownAt == stack.end() || (gameAt != stack.end() && gameAt < ownAt)) return false;

    // Only the part inside the game window is in the capture.
    const WindowRect gameRect = platform.windowRect(game);
    const WindowRect ownRect = platform.windowRect(own);
    const Rect cover{std::max(ownRect.left, gameRect.left) - gameRect.left,
                     std::max(ownRect.top, gameRect.top) - gameRect.top,
                     std::min(ownRect.right, gameRect.right) - 1 - gameRect.left,
                     std::min(ownRect.bottom, gameRect.bottom) - 1 - gameRect.top};
    return cover.left <= cover.right && cover.top <= cover.bottom && cover.left <= area.right &&
           area.left <= cover.right && cover.top <= area.bottom && area.top <= cover.bottom;
}

}  // namespace ardwyn
