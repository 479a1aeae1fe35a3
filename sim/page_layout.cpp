#include "sim/page_layout.h"

#include <algorithm>

namespace ardwyn::sim {

namespace {

// Marker strips of the panel, relative to its corner (inclusive).
constexpr int kStripLeft = 61;
constexpr int kStripRight = 417;
constexpr int kFirstStripTop = 31;
constexpr int kFirstStripBottom = 55;
constexpr int kSecondStripTop = 55;
constexpr int kSecondStripBottom = 79;

bool bandInside(Point c, int top, int bottom) {
    return c.x - kMarkerHalfWidth >= kStripLeft && c.x + kMarkerHalfWidth <= kStripRight &&
           c.y - 1 >= top && c.y + 1 <= bottom;
}

Rect around(Point c, int left, int top, int right, int bottom) {
    return Rect{c.x + left, c.y + top, c.x + right, c.y + bottom};
}

// Word centre and face of each pop-up button, as the reader's rectangle
// after a hit covers it.
DialogButtonPlace smallButton(Point word) {
    return {word, around(word, -15, -12, 15, 12)};
}
DialogButtonPlace startGameButton(Point word) {
    return {word, around(word, -35, -12, 35, 12)};
}
DialogButtonPlace playAgainButton(Point word) {
    return {word, around(word, -35, -15, 35, 12)};
}

// Pop-up dialogs on the bare board sit over the sea and the plains, clear of
// every label; over the panel they use its empty lower half.
void placeDialogs(const Scenario& s, Point origin, bool overPanel, PageLayout& layout) {
    const DialogButtons& b = s.buttons;
    const Point o = origin;
    if (overPanel) {
        if (b.yes || b.no) layout.dialogBoxes.push_back(around(o, 170, 250, 340, 323));
        if (b.yes) layout.yes = smallButton(o.translated(215, 300));
        if (b.no) layout.no = smallButton(o.translated(275, 300));
        if (b.startGame) {
            layout.dialogBoxes.push_back(around(o, 360, 250, 460, 300));
            layout.startGame = startGameButton(o.translated(410, 284));
        }
        if (b.playAgain) {
            layout.dialogBoxes.push_back(around(o, 170, 340, 310, 380));
            layout.playAgain = playAgainButton(o.translated(270, 363));
        }
        return;
    }
    if (b.yes || b.no) layout.dialogBoxes.push_back(around(o, -45, -278, 125, -205));
    if (b.yes) layout.yes = smallButton(o.translated(15, -228));
    if (b.no) layout.no = smallButton(o.translated(75, -228));
    if (b.startGame) {
        layout.dialogBoxes.push_back(around(o, 165, -300, 265, -250));
        layout.startGame = startGameButton(o.translated(215, -266));
    }
    if (b.playAgain) {
        layout.dialogBoxes.push_back(around(o, 15, -160, 155, -120));
        layout.playAgain = playAgainButton(o.translated(115, -137));
    }
}

}  // namespace

bool isMarkerInFirstStrip(Point centre) {
    return bandInside(centre, kFirstStripTop, kFirstStripBottom);
}

bool isMarkerInSecondStrip(Point centre) {
    return bandInside(centre, kSecondStripTop, kSecondStripBottom);
}

std::optional<Rect> clickArea(const std::optional<Rect>& reach, const std::optional<Rect>& face,
                              bool drawnAreas) {
    if (drawnAreas && reach && face) return face;
    return reach;
}

PageLayout layoutPage(const Scenario& s) {
    PageLayout layout;
    const Point a{std::clamp(s.anchor.x, -kMaxAnchorReach, kMaxAnchorReach),
                  std::clamp(s.anchor.y, -kMaxAnchorReach, kMaxAnchorReach)};
    layout.anchor = a;
    switch (s.screen) {
        case ScreenKind::Play:
            layout.actionButton = around(a, 1, -13, 76, 14);
            layout.actionFace = around(a, -4, -10, 75, 9);
            return layout;
        case ScreenKind::BlueFrame: {
            const Point hit = a.translated(126, 164);
            layout.actionButton = around(hit, -20, -13, 101, 12);
            layout.actionFace = around(a, 106, 150, 226, 177);
            return layout;
        }
        case ScreenKind::Yellow:
            layout.actionButton = around(a, 30, -12, 152, 15);
            layout.actionFace = around(a, -3, -11, 150, 14);
            return layout;
        case ScreenKind::SmallYellow:
            layout.actionButton = around(a, -5, -9, 78, 11);
            layout.actionFace = around(a, -10, -13, 80, 13);
            return layout;
        case ScreenKind::Teal:
            layout.actionButton = around(a, 633, -110, 709, -85);
            layout.actionFace = around(a, 649, -106, 659, -90);
            return layout;
        default:
            break;
    }

    // The board screens.
    if (s.phase == 2) {
        layout.phaseButton = around(a, 12, -16, 248, 3);
        layout.phaseFace = around(a, 219, -11, 232, -3);
    }
    if (s.phase == 3) {
        layout.phaseButton = around(a, 11, -16, 248, 2);
        layout.phaseFace = around(a, 221, -12, 231, -2);
    }
    if (s.smallGreenButton) {
        layout.smallGreenButton = around(a, 200, 6, 252, 25);
        layout.smallGreenFace = around(a, 224, 9, 239, 20);
    }
    const bool panel = showsPanel(s.screen);
    if (panel) {
        const Point p = a.translated(kPanelCornerOffset.x, kPanelCornerOffset.y);
        layout.panelCorner = p;
        layout.panelBox = around(p, -3, -5, 575, 450);
        for (const Point m : s.markers) {
            const Point c = p.translated(m.x, m.y);
            layout.markers.push_back(c);
            layout.markerFields.push_back(around(c, -kMarkerHalfWidth, -1, kMarkerHalfWidth, 13));
        }
        if (s.panel.gameEndButton) layout.actionButton = around(p, 292, 403, 412, 439);
        if (s.panel.colourButtons) {
            // Left to right as the reader's panel rectangles have them.
            layout.colourButtons = {
                {PlayerColour::Yellow, around(p, 99, 208, 183, 236), around(p, 99, 208, 183, 236)},
                {PlayerColour::Red, around(p, 193, 209, 279, 236), around(p, 193, 209, 279, 236)},
                {PlayerColour::Purple, around(p, 287, 208, 374, 236),
                 around(p, 290, 209, 370, 234)},
                {PlayerColour::Green, around(p, 383, 209, 469, 237), around(p, 386, 210, 466, 235)},
                {PlayerColour::Blue, around(p, 478, 208, 564, 236), around(p, 482, 213, 560, 230)},
            };
        }
    }
    placeDialogs(s, panel ? *layout.panelCorner : a, panel, layout);
    return layout;
}

}  // namespace ardwyn::sim
