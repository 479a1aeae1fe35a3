#include "input/click_executor.h"

#include <cstdint>
#include <limits>

#include "board/board_state.h"
#include "board/engine.h"
#include "input/mouse.h"
#include "screen/window_queries.h"
#include "settings/settings.h"

namespace ardwyn {

namespace {

constexpr std::uint32_t kRestoreMs = 20;
constexpr std::uint32_t kMoveSettleMs = 50;
constexpr std::uint32_t kElementSettleMs = 0;
// Half the side of the square clicked around a move point.
constexpr std::int32_t kMovePointReach = 3;

bool isInsideBoth(const Platform& platform, WindowId window, const Rect& rect) {
    return isInsideWindow(platform, window, rect.topLeft()) &&
           isInsideWindow(platform, window, rect.bottomRight());
}

// A point whose square would not fit in 32 bits lies outside any window.
bool squareFits(Point p) {
    constexpr std::int32_t lo = std::numeric_limits<std::int32_t>::min() + kMovePointReach;
    constexpr std::int32_t hi = std::numeric_limits<std::int32_t>::max() - kMovePointReach;
    return p.x >= lo && p.x <= hi && p.y >= lo && p.y <= hi;
}

void playMove(GameScreen& screen, const ExecutorHooks& hooks) {
    bool pressed = false;
    for (int entry = 0; entry < 2; ++entry) {
        const Point p = movePoint(entry);
        if (p.isNone() || (p.x == 0 && p.y == 0) || !squareFits(p)) continue;
        const Rect square{p.x - kMovePointReach, p.y - kMovePointReach, p.x + kMovePointReach,
                          p.y + kMovePointReach};
        if (!isInsideBoth(screen.platform, screen.gameWindow, square)) continue;
        if (pressed && hooks.beforeSecondPress && !hooks.beforeSecondPress()) break;
        clickInRect(screen.platform, screen.gameWindow, square, kRestoreMs, kMoveSettleMs);
        pressed = true;
    }
    // A fortify move changes two armies the board reading may not see at
    // once; think again even when nothing could be clicked.
    if (gamePhase() == kPhaseFortify) setRethinkRequested();
}

void playElement(GameScreen& screen, int code) {
    // Only codes that name an element rectangle; anything else is ignored.
    if (code < 0 || code >= kElementCount) return;
    const Rect& rect = screen.elementRects[static_cast<std::size_t>(code)];
    if (!isInsideBoth(screen.platform, screen.gameWindow, rect)) return;
    clickInRect(screen.platform, screen.gameWindow, rect, kRestoreMs, kElementSettleMs);
}

std::uint32_t pauseMs() {
    return playPaceMs(settings());
}

}  // namespace

bool playActions(GameScreen& screen, const std::vector<int>& codes, const ExecutorHooks& hooks) {
    if (!screen.isGameAreaKnown()) return true;
    if (isPrimaryButtonDown(screen.platform)) return true;

    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (!hooks.autoPlayOn || !hooks.autoPlayOn()) return true;
        if (!screen.isGameWindowForeground()) return true;

        if (codes[i] == MOVE_CODE) {
            playMove(screen, hooks);
        } else {
            playElement(screen, codes[i]);
        }
        if (i + 1 < codes.size()) waitPumping(screen.platform, pauseMs(), hooks.pumpMessages);
    }
    return true;
}

}  // namespace ardwyn
