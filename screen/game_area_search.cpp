// Game-area search: finds the game window, captures it once for the pass and
// finds the anchor of one of the known game screens. A search without a lead
// looks at one part of the window per pass, so a full sweep takes six passes
// but no pass is slow; once found, the anchor is followed in a small box.

#include "imaging/template_ids.h"
#include "imaging/window_ops.h"
#include "platform/primary_button.h"
#include "screen/game_screen.h"

namespace ardwyn {

namespace {

namespace tid = template_ids;

constexpr int kModeTolerance = 35;
constexpr int kLastUntrackedCycle = 6;
constexpr int kTrackingCycle = 7;
// Half the side of the tracking box around the last anchor hit.
constexpr int kTrackingReach = 25;
// Half the width of the middle bands of cycles 5 and 6.
constexpr int kBandReach = 30;

// The browser's home icon, looked for in a strip along the right edge.
constexpr int kHomeIconTolerance = 25;
constexpr int kHomeIconMismatchPercent = 15;

// The part of the window searched on a pass of `cycle`; w and h are the
// window's outer width and height.
[[nodiscard]] Rect searchRegion(int cycle, int w, int h, Point lastHit) {
    switch (cycle) {
        case 1:
            return Rect{0, 0, w / 2, h / 2};
        case 2:
            return Rect{w / 2, 0, w, h / 2};
        case 3:
            return Rect{0, h / 2, w / 2, h};
        case 4:
            return Rect{w / 2, h / 2, w, h};
        case 5:
            return Rect{w / 2 - kBandReach, 0, w / 2 + kBandReach, h};
        case 6:
            return Rect{0, h / 2 - kBandReach, w, h / 2 + kBandReach};
        default:
            return Rect{lastHit.x - kTrackingReach, lastHit.y - kTrackingReach,
                        lastHit.x + kTrackingReach, lastHit.y + kTrackingReach};
    }
}

struct ModeTemplate {
    int templateId;
    ScreenMode mode;
};
// Tried in this order after the yellow-button screen; the first hit wins.
constexpr ModeTemplate kModeTemplates[] = {
    {tid::blueFrameCorner, ScreenMode::BlueFrameScreen},
    {tid::boardFrame, ScreenMode::BoardScreen},
    {tid::tealFrame, ScreenMode::TealFrameScreen},
    {tid::playButtonEnd, ScreenMode::PlayButtonScreen},
    {tid::smallYellowFace, ScreenMode::SmallYellowButtonScreen},
    {tid::smallYellowFaceAlt, ScreenMode::SmallYellowButtonScreen},
};

}  // namespace

bool GameScreen::locateGame() {
    SearchState& s = search;
    s.screenMode = ScreenMode::NoScreen;

    // A user dragging on the page is not disturbed: nothing is captured and
    // the last pass's findings stand.
    if (isPrimaryButtonDown(platform)) return s.areaTracked;

    if (!findGameWindow()) {
        s.areaTracked = false;
        s.lastSearchWindow = kNoWindow;
        anchor = Point{0, 0};
        return false;
    }

    const WindowRect windowRect = platform.windowRect(gameWindow);
    if (windowRect.width() != s.lastWindowRect.width() ||
        windowRect.height() != s.lastWindowRect.height()) {
        s.areaTracked = false;
    }
    s.lastWindowRect = windowRect;

    if (gameWindow != s.lastSearchWindow) s.areaTracked = false;
    s.lastSearchWindow = gameWindow;
    normaliseBrowser();
    // On a monitor whose scale no zoom can match, no template can match
    // either: nothing is searched, so nothing is ever clicked there.
    if (discovery.unmatchedScaleDpi != 0) {
        anchor = Point{0, 0};
        s.areaTracked = false;
        return false;
    }

    s.searchCycle = s.searchCycle + 1;
    if (s.searchCycle > kLastUntrackedCycle) s.searchCycle = 1;
    if (s.areaTracked) s.searchCycle = kTrackingCycle;
    const int w = windowRect.width();
    const int h = windowRect.height();
    const Rect region = searchRegion(s.searchCycle, w, h, s.lastAnchorHit);

    if (!reuseCapture) capture.captureWindow(gameWindow);

    Point homeIcon;
    discovery.homeIconSeen =
        findTemplateFuzzy(capture, templates, gameWindow, tid::homeIcon, Rect{w - 55, 70, w, 375},
                          kHomeIconTolerance, kHomeIconMismatchPercent, homeIcon);
    if (discovery.homeIconSeen) discovery.homeIconPoint = homeIcon;

    // Yellow left ends are common on the game's pages, so only the first one
    // found is taken, and only when it belongs to a real action button.
    s.anchorInLeftThird = false;
    ScreenMode found = ScreenMode::NoScreen;
    Point hit;
    if (findFirstTemplate({tid::yellowEndShort, tid::yellowEndNarrow, tid::yellowEndWide}, region,
                          kModeTolerance, hit) &&
        confirmYellowButton(hit)) {
        found = ScreenMode::YellowButtonScreen;
        if (hit.x < w / 3) s.anchorInLeftThird = true;
    }
    for (const ModeTemplate& m : kModeTemplates) {
        if (found != ScreenMode::NoScreen) break;
        if (findFirstTemplate({m.templateId}, region, kModeTolerance, hit)) found = m.mode;
    }

    if (found == ScreenMode::NoScreen) {
        anchor = Point{0, 0};
        s.areaTracked = false;
        return false;
    }
    s.lastAnchorHit = hit;
    anchor = hit;
    initElementRects();
    s.screenMode = found;
    s.areaTracked = true;
    return true;
}

}  // namespace ardwyn
