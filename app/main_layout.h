#pragma once
// Where the main dialog puts its controls: the fixed button places, the
// high-resolution enlargement of the window and preview panel, and the
// collapse distance.

#include "base/point.h"
#include "base/rect.h"

namespace ardwyn {

// Buttons, in client pixels, each the size of its pictures.
inline constexpr Size kButtonSize{99, 33};
inline constexpr Point kShowHintPos{10, 234};
inline constexpr Point kPlayHintPos{10, 267};
inline constexpr Point kAutoPlayPos{118, 234};
inline constexpr Point kCollapsePos{118, 267};

// Rows the dialog loses when collapsed.
inline constexpr int kCollapseDelta = 232;

// The screen resolution above which the dialog is enlarged.
inline constexpr int kBaseDpi = 96;

struct HighDpiLayout {
    bool enlarge = false;  // false: keep the resource sizes
    int dpi = 0;           // (horizontal + vertical) / 2, integer division
    Point panelPos{8, 11};
    Size panelSize{220, 180};
    Size windowSize;  // outer size of the dialog window, position kept
};

// The layout for a screen of `dpi` logical pixels per inch (x, y) and a
// skin bitmap of `skin` pixels: width x 1.03, height x 1.18 (97..120 dpi),
// 1.21 (121..144) or 1.39 (above 144), each truncated towards zero.
[[nodiscard]] HighDpiLayout highDpiLayout(Size dpi, Size skin);

}  // namespace ardwyn
