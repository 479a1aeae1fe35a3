#pragma once
// Small drawing helpers the template pictures are painted with. All of them
// use integer arithmetic only, so a picture comes out byte-for-byte the same
// on every compiler and platform, and all of them clip to the image.

#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "imaging/colour.h"
#include "imaging/image.h"
#include "imaging/rect.h"

namespace ardwyn::templategen {

// A colour from red, green, blue values, each clamped to 0..255.
[[nodiscard]] Colour rgb(int r, int g, int b);
// Adds `amount` to every channel (negative darkens), clamped.
[[nodiscard]] Colour shade(Colour c, int amount);
// The colour num/den of the way from a to b, rounded to the nearest value.
[[nodiscard]] Colour mix(Colour a, Colour b, int num, int den);

// Inclusive rectangles throughout.
void fillRect(Image& image, const Rect& rect, Colour c);
void verticalGradient(Image& image, const Rect& rect, Colour top, Colour bottom);
void horizontalGradient(Image& image, const Rect& rect, Colour left, Colour right);
void hLine(Image& image, int x0, int x1, int y, Colour c);
void vLine(Image& image, int x, int y0, int y1, Colour c);
// Adds `amount` to every channel of each pixel of the rectangle.
void shadeRect(Image& image, const Rect& rect, int amount);

// Whether the centre of pixel (x, y) lies inside `box` with its four corners
// rounded to `radius`.
[[nodiscard]] bool insideRoundedBox(const Rect& box, int radius, int x, int y);
void fillRoundedBox(Image& image, const Rect& box, int radius, Colour inside);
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
