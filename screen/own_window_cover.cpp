#include "screen/own_window_cover.h"

#include <algorithm>
#include <cstdlib>

namespace ardwyn {

namespace {

// `own` itself, or a window whose chain of owners reaches it.
bool ownedBy(const Platform& platform, WindowId window, WindowId own) {
    for (int depth = 0; window != kNoWindow && depth < 16; ++depth) {
        if (window == own) return true;
        window = platform.parentOrOwner(window);
    }
    return false;
}

}  // namespace

bool ownWindowCovers(const Platform& platform, WindowId own, WindowId game, const Rect& area) {
    if (own == kNoWindow || own == game || !platform.isWindow(own)) return false;
    const WindowRect gameRect = platform.windowRect(game);
    // Only the part inside the game window is in the capture.
    const WindowRect read = WindowRect::fromInclusive(area).translated(gameRect.left, gameRect.top);
    const WindowRect seen{std::max(read.left, gameRect.left), std::max(read.top, gameRect.top),
                          std::min(read.right, gameRect.right),
                          std::min(read.bottom, gameRect.bottom)};
    if (seen.empty()) return false;
    // The windows stacked above the game, top first.
    for (const WindowId window : platform.topLevelWindows()) {
        if (window == game) break;
        if (!platform.isVisible(window) || platform.isMinimised(window) ||
            !ownedBy(platform, window, own))
            continue;
        if (platform.windowRect(window).overlaps(seen)) return true;
    }
    return false;
}

std::optional<WindowRect> placeClearOf(const WindowRect& window, const WindowRect& area,
                                       const WindowRect& workArea) {
    const Size size = window.size();
    // Along the side of the area, as near to where the window is as the work area allows.
    const int y =
        std::clamp(window.top, workArea.top, std::max(workArea.top, workArea.bottom - size.height));
    const int x = std::clamp(window.left, workArea.left,
                             std::max(workArea.left, workArea.right - size.width));
    const WindowRect candidates[] = {
        WindowRect::at({area.left - size.width, y}, size),
        WindowRect::at({area.right, y}, size),
        WindowRect::at({x, area.top - size.height}, size),
        WindowRect::at({x, area.bottom}, size),
    };
    std::optional<WindowRect> best;
    long long bestDistance = 0;
    for (const WindowRect& c : candidates) {
        if (!workArea.containsRect(c) || c.overlaps(area)) continue;
        const long long distance = std::llabs(static_cast<long long>(c.left) - window.left) +
                                   std::llabs(static_cast<long long>(c.top) - window.top);
        if (!best || distance < bestDistance) {
            best = c;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace ardwyn
