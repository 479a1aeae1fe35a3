// The element detectors: each looks for its element's template pictures in
// the element's rectangle of the pass's capture, answers 'X' or '.', and some
// move rectangles to where the element really is. Every search gets its
// tolerance as an argument, so nothing is left set between detectors.

#include <initializer_list>

#include "imaging/colour.h"
#include "imaging/template_ids.h"
#include "imaging/window_ops.h"
#include "screen/game_screen.h"

namespace ardwyn {

namespace {

namespace tid = template_ids;

// Per-channel tolerances of the searches; each element has the one its
// pictures need.
constexpr int kButtonTolerance = 35;
constexpr int kLargeYellowTolerance = 25;
constexpr int kLowerTanTolerance = 15;
constexpr int kDialogButtonTolerance = 65;

// confirmYellowButton: the dark label text and the orange border of a real
// action button.
constexpr Colour kLabelGrey = Colour::fromRgb(33, 33, 33);
constexpr Colour kLabelBlack = Colour::fromRgb(0, 0, 0);
constexpr int kLabelTolerance = 5;
constexpr int kLabelMinPixels = 50;
constexpr Colour kBorderOrange = Colour::fromRgb(255, 150, 0);
constexpr int kBorderTolerance = 35;
constexpr int kBorderMinPixels = 10;

[[nodiscard]] constexpr char flag(bool seen) {
    return seen ? 'X' : '.';
}

[[nodiscard]] constexpr Rect around(Point p, int left, int top, int right, int bottom) {
    return Rect{p.x + left, p.y + top, p.x + right, p.y + bottom};
}

// Where the dialog panel's parts lie relative to the hit of its corner
// (template 185). They replace the anchor-relative rectangles once the panel
// is seen, since the panel does not move with the board.
struct PanelOffset {
    Element element;
    int left, top, right, bottom;
};
constexpr PanelOffset kPanelOffsets[] = {
    {BlueColourButton, 478, 208, 564, 236},   {RedColourButton, 193, 209, 279, 236},
    {PurpleColourButton, 287, 208, 374, 236}, {GreenColourButton, 383, 209, 469, 237},
    {YellowColourButton, 99, 208, 183, 236},  {LowerTanEdge, 235, 193, 290, 227},
    {UpperTanEdge, 236, 146, 288, 181},       {LowerTanButton, 186, 193, 290, 226},
    {UpperTanButton, 188, 148, 288, 180},     {GameEndButton, 292, 403, 412, 439},
};
// The game-end score, relative to the same hit.
constexpr PanelOffset kScoreOffset{DialogPanel, 359, 88, 446, 117};

}  // namespace

bool GameScreen::findFirstTemplate(std::initializer_list<int> templateIds, const Rect& rect,
                                   int tolerance, Point& hit) const {
    for (const int id : templateIds) {
        if (findTemplate(capture, templates, gameWindow, id, rect, tolerance, hit)) return true;
    }
    return false;
}

int GameScreen::countInCapture(Colour colour, const Rect& rect, int tolerance) const {
    return countColourInWindow(capture, gameWindow, colour, rect, tolerance);
}

// --- Lobby and pop-up screens ----------------------------------------------

char GameScreen::detectPlayButton() {
    Point hit;
    return flag(findFirstTemplate({tid::playWord, tid::playWordAlt}, elementRects[PlayButton],
                                  kButtonTolerance, hit));
}

char GameScreen::detectLargeYellowButton() {
    Point hit;
    if (!findFirstTemplate({tid::largeYellowFace}, elementRects[LargeYellowButton],
                           kLargeYellowTolerance, hit)) {
        return '.';
    }
    elementRects[LargeYellowButton] = around(hit, -20, -13, 101, 12);
    // On the blue-frame screen the PLAY element stands for this button too.
    if (search.screenMode == ScreenMode::BlueFrameScreen) {
        elementRects[PlayButton] = elementRects[LargeYellowButton];
    }
    return 'X';
}

char GameScreen::detectSeaGreenPatch() {
    Point hit;
    return flag(findFirstTemplate({tid::seaGreenPatch}, elementRects[SeaGreenPatch],
                                  kButtonTolerance, hit));
}

char GameScreen::detectNoButton() {
    Point hit;
    if (!findFirstTemplate({tid::noText}, elementRects[NoButton], kDialogButtonTolerance, hit)) {
        return '.';
    }
    elementRects[NoButton] = around(hit, -15, -12, 15, 12);
    return 'X';
}

char GameScreen::detectYesButton() {
    Point hit;
    if (!findFirstTemplate({tid::yesText}, elementRects[YesButton], kDialogButtonTolerance, hit)) {
        return '.';
    }
    elementRects[YesButton] = around(hit, -15, -12, 15, 12);
    return 'X';
}

char GameScreen::detectPlayAgainButton() {
    Point hit;
    if (!findFirstTemplate({tid::playAgainText}, elementRects[PlayAgainButton],
                           kDialogButtonTolerance, hit)) {
        return '.';
    }
    elementRects[PlayAgainButton] = around(hit, -35, -15, 35, 12);
    return 'X';
}

char GameScreen::detectStartGameButton() {
    Point hit;
    if (!findFirstTemplate({tid::startGameText}, elementRects[StartGameButton],
                           kDialogButtonTolerance, hit)) {
        return '.';
    }
    elementRects[StartGameButton] = around(hit, -35, -12, 35, 12);
    return 'X';
}

char GameScreen::detectSmallYellowButton() {
    Point hit;
    if (!findFirstTemplate({tid::smallYellowFace, tid::smallYellowFaceAlt},
                           elementRects[SmallYellowButton], kButtonTolerance, hit)) {
        return '.';
    }
    elementRects[SmallYellowButton] = around(hit, -5, -9, 78, 11);
    return 'X';
}

// --- Dialog panel of the board screen --------------------------------------

char GameScreen::detectBlueColourButton() {
    Point hit;
    return flag(findFirstTemplate({tid::blueBar, tid::blueBarAlt}, elementRects[BlueColourButton],
                                  kButtonTolerance, hit));
}

char GameScreen::detectRedColourButton() {
    Point hit;
    return flag(findFirstTemplate({tid::redButton, tid::redButtonAlt},
                                  elementRects[RedColourButton], kButtonTolerance, hit));
}

char GameScreen::detectPurpleColourButton() {
    Point hit;
    return flag(findFirstTemplate({tid::violetButton, tid::violetButtonAlt},
                                  elementRects[PurpleColourButton], kButtonTolerance, hit));
}

char GameScreen::detectGreenColourButton() {
    Point hit;
    return flag(findFirstTemplate({tid::greenButton, tid::greenButtonAlt},
                                  elementRects[GreenColourButton], kButtonTolerance, hit));
}

char GameScreen::detectYellowColourButton() {
    Point hit;
    return flag(findFirstTemplate({tid::yellowButton, tid::yellowButtonAlt},
                                  elementRects[YellowColourButton], kButtonTolerance, hit));
}

char GameScreen::detectLowerTanEdge() {
    Point hit;
    return flag(findFirstTemplate({tid::lowerTanEdgeDark, tid::lowerTanEdgeLight},
                                  elementRects[LowerTanEdge], kButtonTolerance, hit));
}

char GameScreen::detectUpperTanEdge() {
    Point hit;
    return flag(findFirstTemplate({tid::upperTanEdgeDark, tid::upperTanEdgeLight},
                                  elementRects[UpperTanEdge], kButtonTolerance, hit));
}

char GameScreen::detectLowerTanButton() {
    Point hit;
    return flag(findFirstTemplate({tid::lowerTanFaceDark, tid::lowerTanFaceLight},
                                  elementRects[LowerTanButton], kLowerTanTolerance, hit));
}

char GameScreen::detectUpperTanButton() {
    Point hit;
    return flag(findFirstTemplate({tid::upperTanFaceDark, tid::upperTanFaceLight},
                                  elementRects[UpperTanButton], kButtonTolerance, hit));
}

char GameScreen::detectDialogPanel() {
    Point hit;
    if (!findFirstTemplate({tid::parchmentCorner}, elementRects[DialogPanel], kButtonTolerance,
                           hit)) {
        return '.';
    }
    search.panelAnchor = hit;
    for (const PanelOffset& o : kPanelOffsets) {
        elementRects[o.element] = around(hit, o.left, o.top, o.right, o.bottom);
    }
    search.scoreRegion =
        around(hit, kScoreOffset.left, kScoreOffset.top, kScoreOffset.right, kScoreOffset.bottom);
    return 'X';
}

// The game-end button is either the tan strip at the foot of the dialog panel
// or, on the yellow-button screen, a yellow action button near the anchor.
char GameScreen::detectGameEndButton() {
    Point hit;
    if (findFirstTemplate({tid::tanStripDark, tid::tanStripLight}, elementRects[GameEndButton],
                          kButtonTolerance, hit)) {
        return 'X';
    }
    // The widened rectangle stays when nothing is found: it is what the
    // pictures cache and the status panel show until the next anchor.
    elementRects[GameEndButton] = around(anchor, -82, -66, 216, 86);
    if (!findFirstTemplate({tid::yellowEndShort, tid::yellowEndNarrow, tid::yellowEndWide},
                           elementRects[GameEndButton], kButtonTolerance, hit)) {
        return '.';
    }
    if (!confirmYellowButton(hit)) return '.';
    elementRects[GameEndButton] = around(hit, 30, -12, 152, 15);
    return 'X';
}

// A yellow left end alone is common on the game's pages; a real action
// button also carries a dark label to the right of it and an orange border
// above or below.
bool GameScreen::confirmYellowButton(Point hit) {
    const Rect label = around(hit, 35, -8, 140, 10);
    if (countInCapture(kLabelGrey, label, kLabelTolerance) < kLabelMinPixels &&
        countInCapture(kLabelBlack, label, kLabelTolerance) < kLabelMinPixels) {
        return false;
    }
    const Rect below = around(hit, 20, 12, 30, 28);
    if (countInCapture(kBorderOrange, below, kBorderTolerance) >= kBorderMinPixels) return true;
    const Rect above = around(hit, 20, -23, 30, -7);
    return countInCapture(kBorderOrange, above, kBorderTolerance) >= kBorderMinPixels;
}

// --- Board screen ------------------------------------------------------------

char GameScreen::detectSmallGreenButton() {
    Point hit;
    return flag(findFirstTemplate({tid::smallGreenPatch, tid::smallGreenPatchAlt},
                                  elementRects[SmallGreenButton], kButtonTolerance, hit));
}

char GameScreen::detectAttackPhaseButton() {
    Point hit;
    return flag(findFirstTemplate({tid::attackButtonGreen, tid::attackButtonYellowGreen},
                                  elementRects[AttackPhaseButton], kButtonTolerance, hit));
}

char GameScreen::detectFortifyPhaseButton() {
    Point hit;
    return flag(findFirstTemplate({tid::fortifySquareGreen, tid::fortifySquareYellowGreen},
                                  elementRects[FortifyPhaseButton], kButtonTolerance, hit));
}

char GameScreen::detectBrownBar() {
    Point hit;
    return flag(findFirstTemplate({tid::brownBar}, elementRects[BrownBar], kButtonTolerance, hit));
}

}  // namespace ardwyn
