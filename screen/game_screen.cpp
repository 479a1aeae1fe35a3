#include "screen/game_screen.h"

namespace ardwyn {

namespace {

struct Offsets {
    Element element;
    int left, top, right, bottom;
};

// Where each element is searched, relative to the anchor of the screen.
constexpr Offsets kElementOffsets[] = {
    {PlayButton, 1, -13, 76, 14},
    {LargeYellowButton, 90, 117, 310, 209},
    {SeaGreenPatch, 633, -110, 709, -85},
    {NoButton, -68, -377, 390, -61},
    {YesButton, -68, -377, 390, -61},
    {PlayAgainButton, -68, -377, 390, -61},
    {StartGameButton, -68, -377, 390, -61},
    {BlueColourButton, 276, -219, 364, -190},
    {RedColourButton, 8, -242, 94, -215},
    {PurpleColourButton, 102, -243, 189, -215},
    {GreenColourButton, 402, 264, 489, 294},
    {YellowColourButton, -86, -243, -2, -215},
    {LowerTanEdge, 133, -178, 186, -145},
    {UpperTanEdge, 131, -202, 185, -169},
    {LowerTanButton, 82, -179, 186, -146},
    {UpperTanButton, 171, -233, 283, -201},
    {SmallGreenButton, 200, 6, 252, 25},
    {SmallYellowButton, -24, -21, 96, 24},
    {GameEndButton, 72, -81, 192, -45},
    {AttackPhaseButton, 12, -16, 248, 3},
    {FortifyPhaseButton, 11, -16, 248, 2},
    {BrownBar, 81, -17, 181, 6},
    {DialogPanel, -264, -563, 133, -114},
};

}  // namespace

GameScreen::GameScreen(Platform& platformRef, const TemplateLibrary& templateLibrary)
    : platform(platformRef), templates(templateLibrary), capture(platformRef), textRecog(capture) {}

GameScreen::~GameScreen() {
    capture.release();
}

void GameScreen::initElementRects() {
    // Elements without a place of their own (21, 24, 25) keep this.
    elementRects.fill(Rect{0, 10, 0, 10});
    for (const Offsets& o : kElementOffsets) {
        elementRects[o.element] =
            Rect{anchor.x + o.left, anchor.y + o.top, anchor.x + o.right, anchor.y + o.bottom};
    }
}

}  // namespace ardwyn
