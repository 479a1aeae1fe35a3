#pragma once
// Integer-only drawing helpers for the interface pictures, so every picture
// comes out byte-for-byte the same everywhere. All of them clip to the image
// and take inclusive rectangles.

#include <functional>

#include "imaging/colour.h"
#include "imaging/image.h"
#include "imaging/rect.h"

namespace ardwyn::uigen {

[[nodiscard]] Colour rgb(int r, int g, int b);  // each channel clamped to 0..255
[[nodiscard]] Colour mix(Colour a, Colour b, int num, int den);

void fillRect(Image& image, const Rect& rect, Colour c);
void verticalGradient(Image& image, const Rect& rect, Colour top, Colour bottom);
void frameRect(Image& image, const Rect& rect, Colour c);
// A sunken frame: dark on the top and left edges, light on the bottom and right.
void bevelRect(Image& image, const Rect& rect, Colour dark, Colour light);
// Whether the centre of (x, y) lies in the box with corners rounded to `radius`.
[[nodiscard]] bool insideRoundedBox(const Rect& box, int radius, int x, int y);
// Paints every pixel for which `inside` holds with shader(x, y).
void paintWhere(Image& image, const std::function<bool(int x, int y)>& inside,
                const std::function<Colour(int x, int y)>& shader);

}  // namespace ardwyn::uigen
