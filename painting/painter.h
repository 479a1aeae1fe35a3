#pragma once
// The one pixel painter of the simulated pages and the resource generators:
// colours mixed and shaded, filled, outlined and graded rectangles, boxes
// with rounded corners, the gloss shading of the game's buttons, and pasted
// pictures. Integer arithmetic only, so a picture comes out byte-for-byte
// the same on every compiler and platform; everything clips to the image and
// takes inclusive rectangles.

#include "base/colour.h"
#include "base/point.h"
#include "base/rect.h"
#include "imaging/image.h"

namespace ardwyn::paint {

// A colour from red, green, blue values, each clamped to 0..255.
[[nodiscard]] Colour rgb(int r, int g, int b);
// Adds `amount` to every channel (negative darkens), clamped.
[[nodiscard]] Colour shade(Colour c, int amount);
// The colour num/den of the way from a to b, each channel rounded half away
// from zero; den <= 0 gives a.
[[nodiscard]] Colour mix(Colour a, Colour b, int num, int den);

void fillRect(Image& image, const Rect& rect, Colour c);
void hLine(Image& image, int x0, int x1, int y, Colour c);
void vLine(Image& image, int x, int y0, int y1, Colour c);
void outlineRect(Image& image, const Rect& rect, Colour c);
// Rows (columns) from the first colour at the top (left) to the second.
void verticalGradient(Image& image, const Rect& rect, Colour top, Colour bottom);
void horizontalGradient(Image& image, const Rect& rect, Colour left, Colour right);

// Whether the centre of pixel (x, y) lies inside `box` with its four corners
// rounded to `radius`.
[[nodiscard]] bool insideRoundedBox(const Rect& box, int radius, int x, int y);
void fillRoundedBox(Image& image, const Rect& box, int radius, Colour c);

// A glossy button face lit from above, row `row` of a face `rows` high: a
// lifted, still saturated upper part fading into the base colour, which
// darkens towards the bottom.
[[nodiscard]] Colour glossAt(Colour base, int row, int rows);

// Copies `picture` with its top-left pixel at `topLeft`.
void paste(Image& image, const Image& picture, Point topLeft);

}  // namespace ardwyn::paint
