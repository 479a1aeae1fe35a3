// Game window discovery: which top-level window is looked at on a pass, and
// putting the browser into the state the templates were taken in (one page
// pixel on one screen pixel, an 848-pixel-wide page area).

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "screen/browser_zoom.h"
#include "screen/game_screen.h"
#include "screen/window_queries.h"

namespace ardwyn {

namespace {

// The zoom reset waits this long after a window is chosen, so a page that
// is still loading does not swallow the keystroke.
constexpr std::uint32_t kZoomResetDelayMs = 3000;

// The page area the templates were taken from.
constexpr std::int64_t kPageWidth = 848;
constexpr std::int64_t kPageHeight = 600;
// Pixels of page kept below the home icon's centre in an app-frame browser.
constexpr std::int64_t kPageBelowHomeIcon = 520;
// Extra outer width given whenever the height is corrected; taken back on a
// later pass once the height is right.
constexpr std::int64_t kHeightPassExtraWidth = 5;

constexpr std::string_view kClassicFrame = "IEFrame";
constexpr std::string_view kChromiumFrame = "Chrome_WidgetWin_1";
constexpr std::string_view kGeckoFrame = "MozillaWindowClass";
constexpr std::string_view kAppFrame = "ApplicationFrameWindow";
constexpr const char* kChromiumPage = "Chrome_RenderWidgetHostHWND";
constexpr const char* kAppFramePage = "Windows.UI.Core.CoreWindow";
constexpr const char* kAppFrameBrowserTitle = "Microsoft Edge";

bool classHas(std::string_view className, std::string_view part) {
    return className.find(part) != std::string_view::npos;
}

// An app frame hosts many programs; only the one with a browser inside counts.
bool isAppFrameBrowser(const Platform& platform, WindowId window, std::string_view className) {
    return classHas(className, kAppFrame) &&
           findDescendantByText(platform, window, {kAppFrameBrowserTitle}, {}, false) != kNoWindow;
}

bool takesZoomReset(const Platform& platform, WindowId window, std::string_view className) {
    return classHas(className, kClassicFrame) || classHas(className, kChromiumFrame) ||
           classHas(className, kGeckoFrame) || isAppFrameBrowser(platform, window, className);
}

bool takesPageResize(const Platform& platform, WindowId window, std::string_view className) {
    return classHas(className, kChromiumFrame) || isAppFrameBrowser(platform, window, className);
}

// Ctrl+0, then as many Ctrl+minus (steps < 0) or Ctrl+plus presses as the
// steps say, all with Control held down once.
void sendZoom(Platform& platform, int steps) {
    platform.sendKeyInput({virtual_keys::kControl, false});
    platform.sendKeyInput({virtual_keys::kDigit0, false});
    platform.sendKeyInput({virtual_keys::kDigit0, true});
    const std::uint16_t step = steps < 0 ? virtual_keys::kMinus : virtual_keys::kPlus;
    for (int i = 0; i < (steps < 0 ? -steps : steps); ++i) {
        platform.sendKeyInput({step, false});
        platform.sendKeyInput({step, true});
    }
    platform.sendKeyInput({virtual_keys::kControl, true});
}

std::int64_t widthOf(const WindowRect& r) {
    return static_cast<std::int64_t>(r.right) - r.left;
}
std::int64_t heightOf(const WindowRect& r) {
    return static_cast<std::int64_t>(r.bottom) - r.top;
}

// Sizes worked out from odd rectangles stay within what a window can be.
std::int32_t toWindowSize(std::int64_t size) {
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(size, 0, std::numeric_limits<std::int32_t>::max()));
}

// Resizes the game window so that the page area gets kPageWidth and the
// wanted height. The height is corrected first, with a few pixels of
// extra width; the width follows on a later pass.
void fitPageArea(Platform& platform, WindowId window, const WindowRect& win, const WindowRect& page,
                 std::int64_t wantedPageHeight) {
    const std::int64_t neededWidth = widthOf(win) - widthOf(page) + kPageWidth;
    if (heightOf(page) != wantedPageHeight) {
        platform.resizeWindow(window, toWindowSize(neededWidth + kHeightPassExtraWidth),
                              toWindowSize(heightOf(win) - heightOf(page) + wantedPageHeight));
    } else if (widthOf(page) != kPageWidth) {
        platform.resizeWindow(window, toWindowSize(neededWidth), toWindowSize(heightOf(win)));
    }
}

}  // namespace

bool GameScreen::findGameWindow() {
    gameWindow = kNoWindow;
    const WindowId desktop = platform.desktopWindow();
    const WindowId confirmed = discovery.confirmedGameWindow;

    // A confirmed window is kept while it is usable, even when covered: the
    // pixel search is what notices a covered game, not this.
    if (confirmed != kNoWindow && platform.isWindow(confirmed) && platform.isVisible(confirmed) &&
        !platform.isMinimised(confirmed) && confirmed != desktop) {
        gameWindow = confirmed;
        return true;
    }

    for (WindowId candidate : candidateWindows(platform)) {
        if (candidate == discovery.ownDialogWindow || candidate == desktop) continue;

        gameWindow = candidate;
        if (anchor.x == 0 && anchor.y == 0) return true;  // searched, not yet confirmed

        if (discovery.confirmedGameWindow == kNoWindow) {
            const Point onScreen = windowToScreen(platform, candidate, anchor);
            const WindowId atAnchor = platform.windowFromPoint(onScreen);
            if (topLevelAncestor(platform, atAnchor) == candidate) {
                discovery.confirmedGameWindow = candidate;
            }
        }
        if (discovery.confirmedGameWindow != candidate) {
            discovery.confirmedGameWindow = kNoWindow;
            gameWindow = kNoWindow;
            return false;
        }
        break;
    }
    return gameWindow != kNoWindow;
}

void GameScreen::armZoom(std::uint32_t now) {
    discovery.zoomResetPending = true;
    discovery.zoomResetArmTime = now;
    discovery.zoomedForDpi = 0;
    discovery.unmatchedScaleDpi = 0;
}

void GameScreen::normaliseBrowser() {
    const std::uint32_t now = platform.tickCount();
    if (gameWindow != discovery.previousGameWindow) armZoom(now);
    if (gameWindow == kNoWindow) {
        discovery.previousGameWindow = kNoWindow;
        return;
    }
    const std::int32_t dpi = platform.monitorOf(gameWindow).dpi;
    if (discovery.zoomedForDpi != 0 && dpi != discovery.zoomedForDpi) {
        // Dragged to a monitor of another scale: the page is drawn at another
        // size now, so the browser is zoomed and searched anew.
        armZoom(now);
        search.areaTracked = false;
        anchor = Point{0, 0};
    }

    // Unsigned difference: correct across the wrap of the tick counter.
    const bool zoomDue = discovery.zoomResetPending && platform.foregroundWindow() == gameWindow &&
                         now - discovery.zoomResetArmTime >= kZoomResetDelayMs;
    if (zoomDue) {
        discovery.zoomResetPending = false;
        discovery.zoomedForDpi = dpi;
        const std::string cls = platform.className(gameWindow, kCandidateClassChars);
        if (takesZoomReset(platform, gameWindow, cls)) {
            // Only the Chromium frame is known to step through these levels;
            // the others get the reset alone.
            const std::optional<int> steps =
                classHas(cls, kChromiumFrame) ? oneToOneZoomSteps(dpi) : std::optional<int>{0};
            if (steps) {
                sendZoom(platform, *steps);
            } else {
                discovery.unmatchedScaleDpi = dpi;
            }
        }
    } else if (discovery.homeIconSeen && platform.isWindow(gameWindow)) {
        const std::string cls = platform.className(gameWindow, kCandidateClassChars);
        if (takesPageResize(platform, gameWindow, cls)) {
            const WindowRect win = platform.windowRect(gameWindow);
            if (const WindowId page =
                    findDescendantByClass(platform, gameWindow, {kChromiumPage}, {}, false);
                page != kNoWindow) {
                fitPageArea(platform, gameWindow, win, platform.windowRect(page), kPageHeight);
            } else if (const WindowId appPage =
                           findDescendantByClass(platform, gameWindow, {kAppFramePage}, {}, false);
                       appPage != kNoWindow) {
                const WindowRect pageRect = platform.windowRect(appPage);
                const std::int64_t wantedHeight =
                    static_cast<std::int64_t>(discovery.homeIconPoint.y) + win.top - pageRect.top +
                    kPageBelowHomeIcon;
                fitPageArea(platform, gameWindow, win, pageRect, wantedHeight);
            }
        }
    }
    discovery.previousGameWindow = gameWindow;
}

bool GameScreen::isGameWindowForeground() const {
    return isGameAreaKnown() && platform.foregroundWindow() == gameWindow;
}

void GameScreen::bringGameWindowToFront() {
    if (gameWindow != kNoWindow) platform.setForegroundWindow(gameWindow);
}

}  // namespace ardwyn
