// Screen-state reading: one pass of game-area search, then the detectors that
// fit the screen found, the phase, the user's colour and the board on the
// board screen, and the click points of the dialog panel. The answer is the
// element-flags string of the pass.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "base/random.h"
#include "board/board_state.h"
#include "imaging/primitives.h"
#include "imaging/template_ids.h"
#include "imaging/window_ops.h"
#include "platform/primary_button.h"
#include "screen/game_screen.h"
#include "screen/own_window_cover.h"
#include "settings/settings.h"

namespace ardwyn {

namespace {

// detectPhase: a highlighted tab shows at least this many near-white pixels.
constexpr Colour kTabHighlight = Colour::fromRgb(255, 249, 246);
constexpr int kTabTolerance = 25;
constexpr int kTabMinPixels = 30;

struct PhaseTab {
    int left, top, right, bottom;  // relative to the anchor
    int phase;
};
constexpr PhaseTab kPhaseTabs[] = {
    {48, 11, 113, 23, kPhaseDeploy},
    {115, 11, 161, 22, kPhaseAttack},
    {163, 10, 208, 22, kPhaseFortify},
};

// detectOwnColour: the swatch left of the anchor, tested in this order.
constexpr int kSwatchTolerance = 25;
constexpr int kSwatchMinPixels = 20;
struct SwatchColour {
    Colour colour;
    PlayerColour owner;
};
constexpr SwatchColour kSwatchColours[] = {
    {Colour::fromRgb(90, 220, 88), PlayerColour::Green},
    {Colour::fromRgb(162, 127, 255), PlayerColour::Purple},
    {Colour::fromRgb(254, 82, 46), PlayerColour::Red},
    {Colour::fromRgb(255, 212, 0), PlayerColour::Yellow},
    {Colour::fromRgb(79, 169, 255), PlayerColour::Blue},
};

// findPanelMarkers: two strips of the dialog panel, relative to panelAnchor.
// A click point lies five pixels below the band found, inside its field.
constexpr int kMarkerTolerance = 25;
struct MarkerStrip {
    Rect strip;    // relative to panelAnchor
    int clickTop;  // y of a click point = panel y + clickTop + hit y in the strip
};
constexpr MarkerStrip kMarkerStrips[] = {
    {Rect{61, 31, 417, 55}, 36},
    {Rect{61, 55, 417, 79}, 60},
};
// The first strip decides only when it holds at least this many markers.
constexpr std::size_t kMarkersForFirstStrip = 3;
// A pick this close to the last one (in x) is drawn again, a limited number of times.
constexpr int kMarkerRepickDistance = 30;
constexpr int kMarkerRepicks = 10;

// What the status panel previews, relative to panelAnchor and to the anchor.
constexpr Rect kPanelPreview{61, 31, 417, 115};
constexpr Rect kBoardPreview{-244, -505, 516, -54};

// What a pass reads of the game window (game-window coordinates): the board
// around the anchor and every element rectangle placed.
Rect readArea(Point anchor, const std::array<Rect, kElementCount>& elementRects) {
    Rect area = kBoardPreview.translated(anchor.x, anchor.y);
    for (const Rect& r : elementRects) {
        if (r.right <= r.left || r.bottom <= r.top) continue;
        area = {std::min(area.left, r.left), std::min(area.top, r.top),
                std::max(area.right, r.right), std::max(area.bottom, r.bottom)};
    }
    return area;
}

}  // namespace

WindowRect GameScreen::readAreaOnScreen() const {
    const WindowRect game = platform.windowRect(gameWindow);
    const WindowRect area =
        WindowRect::fromInclusive(readArea(anchor, elementRects)).translated(game.left, game.top);
    return {std::max(area.left, game.left), std::max(area.top, game.top),
            std::min(area.right, game.right), std::min(area.bottom, game.bottom)};
}

bool GameScreen::ownWindowOverReadArea() const {
    return isGameAreaKnown() && ownWindowCovers(platform, discovery.ownDialogWindow, gameWindow,
                                                readArea(anchor, elementRects));
}

ElementFlags GameScreen::readScreenState() {
    if (!locateGame()) {
        ownWindowOverGame = false;
        return emptyFlags();
    }
    // Held button on a tracked area: locateGame took no capture, so the last
    // reading is the best there is.
    if (isPrimaryButtonDown(platform)) return search.lastFlags;
    ownWindowOverGame = ownWindowOverReadArea();
    if (ownWindowOverGame) {
        // Our own pixels would be read as the game's: nothing is read and
        // nothing chosen on this pass.
        readBoard().clear();
        pendingClicks().clear();
        resetMovePoints();
        return emptyFlags();
    }

    ElementFlags flags;
    detectAnsweredButtons(flags);
    if (search.screenMode == ScreenMode::BoardScreen) {
        readBoardScreen(flags);
    } else {
        readBoard().clear();
    }
    detectScreenButton(flags);

    cacheElementPictures(flags);
    search.lastFlags = flags;
    if (onPassRead) onPassRead(flags);
    return flags;
}

void GameScreen::detectAnsweredButtons(ElementFlags& flags) {
    const Settings& options = settings();
    // Only the dialog buttons the user's choices call for are looked for.
    if (options.MissingPlayer) flags.mark(StartGameButton, detectStartGameButton());
    if (options.AlwaysPlayAgain) flags.mark(PlayAgainButton, detectPlayAgainButton());
    if (options.JoiningPlayer) {
        flags.mark(YesButton, detectYesButton());
    } else {
        flags.mark(NoButton, detectNoButton());
    }

    if (search.screenMode == ScreenMode::TealFrameScreen) {
        flags.mark(SeaGreenPatch, detectSeaGreenPatch());
        search.tealFrameScreenActive = true;
    } else {
        search.tealFrameScreenActive = false;
    }
}

void GameScreen::readBoardScreen(ElementFlags& flags) {
    flags.mark(SmallGreenButton, detectSmallGreenButton());
    flags.mark(BrownBar, detectBrownBar());
    flags.mark(DialogPanel, detectDialogPanel());
    if (flags.seen(DialogPanel)) {
        // A chosen board move is stale once the panel covers the board.
        resetMovePoints();
        flags.mark(BlueColourButton, detectBlueColourButton());
        flags.mark(GreenColourButton, detectGreenColourButton());
        flags.mark(PurpleColourButton, detectPurpleColourButton());
        flags.mark(RedColourButton, detectRedColourButton());
        flags.mark(YellowColourButton, detectYellowColourButton());
        flags.mark(UpperTanButton, detectUpperTanButton());
        flags.mark(LowerTanButton, detectLowerTanButton());
        flags.mark(UpperTanEdge, detectUpperTanEdge());
        flags.mark(LowerTanEdge, detectLowerTanEdge());
        flags.mark(GameEndButton, detectGameEndButton());
        findPanelMarkers();
        if (!pendingClicks().empty()) {
            setPreviewRegion(kPanelPreview.translated(search.panelAnchor.x, search.panelAnchor.y));
        }
    } else {
        pendingClicks().clear();
    }

    if (flags.seen(BrownBar) || flags.seen(DialogPanel)) {
        setGamePhase(kPhaseNone);
        return;
    }
    // detectPhase writes the phase once, so the engine's worker never sees a
    // passing 0 on a pass that keeps the phase.
    detectPhase();
    const int phase = gamePhase();
    if (phase == kPhaseAttack) flags.mark(AttackPhaseButton, detectAttackPhaseButton());
    if (phase == kPhaseFortify) flags.mark(FortifyPhaseButton, detectFortifyPhaseButton());
    if (phase != kPhaseNone) {
        detectOwnColour();
        readTerritories();
        setPreviewRegion(kBoardPreview.translated(anchor.x, anchor.y));
    }
}

void GameScreen::detectScreenButton(ElementFlags& flags) {
    switch (search.screenMode) {
        case ScreenMode::BlueFrameScreen:
            flags.mark(LargeYellowButton, detectLargeYellowButton());
            break;
        case ScreenMode::YellowButtonScreen:
            flags.mark(GameEndButton, detectGameEndButton());
            break;
        case ScreenMode::SmallYellowButtonScreen:
            flags.mark(SmallYellowButton, detectSmallYellowButton());
            break;
        case ScreenMode::PlayButtonScreen:
            flags.mark(PlayButton, detectPlayButton());
            break;
        default:
            break;
    }
}

void GameScreen::detectPhase() {
    int highlighted = 0;
    int phase = kPhaseNone;
    for (const PhaseTab& tab : kPhaseTabs) {
        const Rect rect{anchor.x + tab.left, anchor.y + tab.top, anchor.x + tab.right,
                        anchor.y + tab.bottom};
        if (countInCapture(kTabHighlight, rect, kTabTolerance) >= kTabMinPixels) {
            ++highlighted;
            phase = tab.phase;
        }
    }
    setGamePhase(highlighted == 1 ? phase : kPhaseNone);
}

void GameScreen::detectOwnColour() {
    const Rect swatch{anchor.x - 81, anchor.y - 5, anchor.x - 58, anchor.y + 7};
    // One crop, five counts.
    const Image pixels = capture.cropCapture(gameWindow, swatch);
    for (const SwatchColour& c : kSwatchColours) {
        if (countColour(pixels, c.colour, kSwatchTolerance) >= kSwatchMinPixels) {
            setOwnColour(c.owner);
            return;
        }
    }
    setOwnColour(PlayerColour::None);
}

void GameScreen::findPanelMarkers() {
    std::vector<Point>& clicks = pendingClicks();
    clicks.clear();
    const Point panel = search.panelAnchor;
    const Image* marker = templates.find(template_ids::panelMarker);

    for (const MarkerStrip& s : kMarkerStrips) {
        clicks.clear();
        Image strip = capture.cropCapture(gameWindow, s.strip.translated(panel.x, panel.y));
        // Each hit is blotted out so the next search finds the next marker.
        // A picture that also matches the blot would be found forever, so the
        // loop ends after as many hits as the strip has positions.
        std::int64_t budget = 0;
        if (marker != nullptr && marker->width() <= strip.width() &&
            marker->height() <= strip.height()) {
            budget = static_cast<std::int64_t>(strip.width() - marker->width() + 1) *
                     (strip.height() - marker->height() + 1);
        }
        Point hit;
        while (budget-- > 0 && matchTemplateIn(strip, templates, template_ids::panelMarker,
                                               kMarkerTolerance, hit)) {
            clicks.push_back(Point{panel.x + s.strip.left + hit.x, panel.y + s.clickTop + hit.y});
            markImage(strip, Rect{hit.x - 1, hit.y - 1, hit.x + 1, hit.y + 1});
        }
        if (clicks.size() >= kMarkersForFirstStrip) break;
    }

    // Move a random marker to the front, preferring one away from the last
    // pick so repeated passes do not keep clicking the same field.
    const auto n = static_cast<int>(clicks.size());
    if (n == 0) return;
    int i = nextRandom() % n;
    for (int redraw = 0; redraw < kMarkerRepicks &&
                         std::abs(clicks[static_cast<std::size_t>(i)].x - search.lastMarkerPick.x) <
                             kMarkerRepickDistance;
         ++redraw) {
        i = nextRandom() % n;
    }
    std::swap(clicks[static_cast<std::size_t>(i)], clicks[0]);
    search.lastMarkerPick = clicks[0];
}

void GameScreen::setPreviewRegion(const Rect& rect) {
    // The same pixels at the same place keep the picture and its version, so
    // the panel does not scale it again; a new picture is cut into the old
    // one's memory.
    if (const Image* shot = capture.captureImageFor(gameWindow); shot != nullptr) {
        if (rect == search.previewRegion && isCutOf(search.previewImage, *shot, rect)) return;
        cutRegionInto(*shot, rect, search.previewImage);
    } else {
        search.previewImage = capture.cropCapture(gameWindow, rect);
    }
    search.previewRegion = rect;
    ++search.previewVersion;
}

void GameScreen::cacheElementPictures(const ElementFlags& flags) {
    for (int i = 0; i < kElementCount; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        if (flags.seen(i) && search.elementPictures[slot].empty()) {
            search.elementPictures[slot] = capture.cropCapture(gameWindow, elementRects[slot]);
        }
    }
}

}  // namespace ardwyn
