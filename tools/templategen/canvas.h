#pragma once
// The drawing helpers the template pictures are painted with: the shared
// pixel painter (painting/painter.h), which the simulated pages use too, and
// a few of the generator's own. Integer arithmetic only, so a picture comes
// out byte-for-byte the same on every compiler and platform; all clip to the
// image.

#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "base/colour.h"
#include "base/rect.h"
#include "imaging/image.h"
#include "painting/painter.h"

namespace ardwyn::templategen {

using paint::fillRect;
using paint::fillRoundedBox;
using paint::glossAt;
using paint::hLine;
using paint::horizontalGradient;
using paint::insideRoundedBox;
using paint::mix;
using paint::rgb;
using paint::shade;
using paint::verticalGradient;
using paint::vLine;

// Inclusive rectangles throughout.
// Adds `amount` to every channel of each pixel of the rectangle.
void shadeRect(Image& image, const Rect& rect, int amount);

// Paints every pixel of the image that lies outside the rounded box.
void clearOutsideRoundedBox(Image& image, const Rect& box, int radius, Colour outside);
// Paints the pixels inside the rounded box that lie within `width` pixels of its edge.
void roundedBorder(Image& image, const Rect& box, int radius, int width, Colour c);

// A picture given as rows of characters, one character per pixel, and the
// colour each character stands for. Every row must have the same length.
void paintCharMap(Image& image, int left, int top, const std::vector<std::string_view>& rows,
                  const std::map<char, Colour>& legend);

// Paints each pixel with shader(x, y).
void paintEach(Image& image, const std::function<Colour(int x, int y)>& shader);

}  // namespace ardwyn::templategen
