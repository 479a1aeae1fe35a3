// The element detectors: each looks for its element's template pictures in
// the element's rectangle of the pass's capture, answers 'X' or '.', and some
// move rectangles to where the element really is. Every search gets its
// tolerance as an argument, so nothing is left set between detectors.

#include <initializer_list>

#include "base/colour.h"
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

[[nodiscard]] constexpr Rect around(Point p, int left, int top, int right, int bottom) {
    return Rect{p.x + left, p.y + top, p.x + right, p.y + bottom};
}

// Most detectors have one shape: the first of one or two pictures found in
// the element's rectangle; some then move the rectangle to where the element
// really is, relative to the hit.
constexpr int kNoPicture = -1;
struct DetectorRule {
    Element element;
    int pictures[2];  // tried in this order
    int tolerance;
    bool movesRect = false;
    Rect fromHit{};  // the moved rectangle, relative to the hit
};
// clang-format off
constexpr DetectorRule kDetectorRules[] = {
    // Lobby and pop-up screens.
    {PlayButton,         {tid::playWord, tid::playWordAlt},               kButtonTolerance},
    {SeaGreenPatch,      {tid::seaGreenPatch, kNoPicture},                kButtonTolerance},
    {NoButton,           {tid::noText, kNoPicture},                       kDialogButtonTolerance, true, {-15, -12, 15, 12}},
    {YesButton,          {tid::yesText, kNoPicture},                      kDialogButtonTolerance, true, {-15, -12, 15, 12}},
    {PlayAgainButton,    {tid::playAgainText, kNoPicture},                kDialogButtonTolerance, true, {-35, -15, 35, 12}},
    {StartGameButton,    {tid::startGameText, kNoPicture},                kDialogButtonTolerance, true, {-35, -12, 35, 12}},
    {SmallYellowButton,  {tid::smallYellowFace, tid::smallYellowFaceAlt}, kButtonTolerance,       true, {-5, -9, 78, 11}},
    // Dialog panel of the board screen.
    {BlueColourButton,   {tid::blueBar, tid::blueBarAlt},                 kButtonTolerance},
    {RedColourButton,    {tid::redButton, tid::redButtonAlt},             kButtonTolerance},
    {PurpleColourButton, {tid::violetButton, tid::violetButtonAlt},       kButtonTolerance},
    {GreenColourButton,  {tid::greenButton, tid::greenButtonAlt},         kButtonTolerance},
    {YellowColourButton, {tid::yellowButton, tid::yellowButtonAlt},       kButtonTolerance},
    {LowerTanEdge,       {tid::lowerTanEdgeDark, tid::lowerTanEdgeLight}, kButtonTolerance},
    {UpperTanEdge,       {tid::upperTanEdgeDark, tid::upperTanEdgeLight}, kButtonTolerance},
    {LowerTanButton,     {tid::lowerTanFaceDark, tid::lowerTanFaceLight}, kLowerTanTolerance},
    {UpperTanButton,     {tid::upperTanFaceDark, tid::upperTanFaceLight}, kButtonTolerance},
    // Board screen.
    {SmallGreenButton,   {tid::smallGreenPatch, tid::smallGreenPatchAlt}, kButtonTolerance},
    {AttackPhaseButton,  {tid::attackButtonGreen, tid::attackButtonYellowGreen}, kButtonTolerance},
    {FortifyPhaseButton, {tid::fortifySquareGreen, tid::fortifySquareYellowGreen}, kButtonTolerance},
    {BrownBar,           {tid::brownBar, kNoPicture},                     kButtonTolerance},
};
// clang-format on

[[nodiscard]] constexpr const DetectorRule* ruleFor(Element element) {
    for (const DetectorRule& rule : kDetectorRules) {
        if (rule.element == element) return &rule;
    }
    return nullptr;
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

char GameScreen::detectByRule(Element element) {
    const DetectorRule* rule = ruleFor(element);
    if (rule == nullptr) return '.';
    Rect& rect = elementRects[static_cast<std::size_t>(element)];
    for (const int picture : rule->pictures) {
        Point hit;
        if (picture == kNoPicture) break;
        if (!findTemplate(capture, templates, gameWindow, picture, rect, rule->tolerance, hit)) {
            continue;
        }
        if (rule->movesRect) {
            const Rect& r = rule->fromHit;
            rect = around(hit, r.left, r.top, r.right, r.bottom);
        }
        return 'X';
    }
    return '.';
}

// clang-format off
char GameScreen::detectPlayButton() { return detectByRule(PlayButton); }
char GameScreen::detectSeaGreenPatch() { return detectByRule(SeaGreenPatch); }
char GameScreen::detectNoButton() { return detectByRule(NoButton); }
char GameScreen::detectYesButton() { return detectByRule(YesButton); }
char GameScreen::detectPlayAgainButton() { return detectByRule(PlayAgainButton); }
char GameScreen::detectStartGameButton() { return detectByRule(StartGameButton); }
char GameScreen::detectSmallYellowButton() { return detectByRule(SmallYellowButton); }
char GameScreen::detectBlueColourButton() { return detectByRule(BlueColourButton); }
char GameScreen::detectRedColourButton() { return detectByRule(RedColourButton); }
char GameScreen::detectPurpleColourButton() { return detectByRule(PurpleColourButton); }
char GameScreen::detectGreenColourButton() { return detectByRule(GreenColourButton); }
char GameScreen::detectYellowColourButton() { return detectByRule(YellowColourButton); }
char GameScreen::detectLowerTanEdge() { return detectByRule(LowerTanEdge); }
char GameScreen::detectUpperTanEdge() { return detectByRule(UpperTanEdge); }
char GameScreen::detectLowerTanButton() { return detectByRule(LowerTanButton); }
char GameScreen::detectUpperTanButton() { return detectByRule(UpperTanButton); }
char GameScreen::detectSmallGreenButton() { return detectByRule(SmallGreenButton); }
char GameScreen::detectAttackPhaseButton() { return detectByRule(AttackPhaseButton); }
char GameScreen::detectFortifyPhaseButton() { return detectByRule(FortifyPhaseButton); }
char GameScreen::detectBrownBar() { return detectByRule(BrownBar); }
// clang-format on

// --- Detectors of their own shape ---------------------------------------------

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

}  // namespace ardwyn
