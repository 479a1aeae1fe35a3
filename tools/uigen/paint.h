#pragma once
// Drawing helpers for the interface pictures: the shared pixel painter
// (painting/painter.h) and a few of the generator's own. Integer-only, so
// every picture comes out byte-for-byte the same everywhere; all clip to the
// image and take inclusive rectangles.

#include <functional>

#include "base/colour.h"
#include "base/rect.h"
#include "imaging/image.h"
#include "painting/painter.h"

namespace ardwyn::uigen {

using paint::fillRect;
using paint::insideRoundedBox;
using paint::mix;
using paint::rgb;
using paint::verticalGradient;

inline void frameRect(Image& image, const Rect& rect, Colour c) {
    paint::outlineRect(image, rect, c);
}
// A sunken frame: dark on the top and left edges, light on the bottom and right.
void bevelRect(Image& image, const Rect& rect, Colour dark, Colour light);
// Paints every pixel for which `inside` holds with shader(x, y).
void paintWhere(Image& image, const std::function<bool(int x, int y)>& inside,
                const std::function<Colour(int x, int y)>& shader);

}  // namespace ardwyn::uigen
