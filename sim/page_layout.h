#pragma once
// Where the renderer puts things on a page, in page coordinates. The
// renderer draws from this layout and the simulated game hit-tests clicks
// against it, so the two never disagree. The anchor-relative positions are
// those the screen reader looks at.

#include <optional>
#include <vector>

#include "base/point.h"
#include "base/rect.h"
#include "board/territory.h"
#include "sim/scenario.h"

namespace ardwyn::sim {

// The panel corner (centre of template 185) relative to the board anchor.
inline constexpr Point kPanelCornerOffset{-230, -486};

// The band of a marker is 21 x 3 pixels; its field hangs below it. A click
// on the field point, five pixels below the band's centre, picks it.
inline constexpr int kMarkerHalfWidth = 10;
inline constexpr int kMarkerClickDrop = 5;

// Marker centres (relative to the panel corner) that lie wholly inside the
// first strip (rows 32..54) or the second (rows 56..78), columns 71..407:
// the whole band lies inside the strip.
[[nodiscard]] bool isMarkerInFirstStrip(Point centre);
[[nodiscard]] bool isMarkerInSecondStrip(Point centre);

struct DialogButtonPlace {
    Point word;  // centre of the button's word picture
    Rect box;    // the clickable face
};

// A colour button of the panel's colour choice: the rectangle the reader
// clicks and the face drawn for it.
struct ColourButtonPlace {
    PlayerColour colour = PlayerColour::None;
    Rect reach;
    Rect face;
};

struct PageLayout {
    Point anchor;
    std::optional<Point> panelCorner;
    std::vector<Point> markers;  // band centres, page coordinates
    std::vector<Rect> markerFields;
    std::optional<Rect> panelBox;
    // Pop-up dialogs: the boxes, and each button shown.
    std::vector<Rect> dialogBoxes;
    std::optional<DialogButtonPlace> yes, no, startGame, playAgain;
    // The page's main action button (PLAY, the large, the yellow or small
    // yellow button, the sea-green patch, the panel's game-end button), as
    // the reader's element rectangle covers it.
    std::optional<Rect> actionButton;
    // The attack or fortify phase button's strip (the reader clicks anywhere in it).
    std::optional<Rect> phaseButton;
    std::optional<Rect> smallGreenButton;
    // The buttons as drawn, where the face is smaller than the reader's
    // rectangle around it (a site that answers only its drawn buttons).
    std::optional<Rect> actionFace, phaseFace, smallGreenFace;
    std::vector<ColourButtonPlace> colourButtons;  // left to right
};

// The rectangle a click must hit: the drawn face when `drawnAreas` is set
// and the element has one, else the reader's rectangle.
[[nodiscard]] std::optional<Rect> clickArea(const std::optional<Rect>& reach,
                                            const std::optional<Rect>& face, bool drawnAreas);

[[nodiscard]] PageLayout layoutPage(const Scenario& scenario);

}  // namespace ardwyn::sim
