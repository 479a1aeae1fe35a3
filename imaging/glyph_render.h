#pragma once
// Drawing the library's digits: the simulated game paints its army counts and
// scores with them, and tests build pictures the reader must read back.

#include <cstdint>

#include "base/colour.h"
#include "base/point.h"
#include "imaging/image.h"

namespace ardwyn {

// Glyph `index` (table order) of the font's section as a picture, blank side
// columns included; an empty image when there is no such glyph.
[[nodiscard]] Image glyphPicture(int fontId, int index, Colour ink, Colour paper);

// Index of the glyph drawNumber uses for `digit` (0-9) in the font, or -1.
[[nodiscard]] int canonicalGlyphIndex(int fontId, int digit);

// Digit `digit` (0-9) as drawNumber draws it: the canonical glyph, or for the
// army counts a whole-looking digit of the same size whose ink holds all of
// the canonical glyph's. An empty image for an unknown font or digit.
[[nodiscard]] Image digitPicture(int fontId, int digit, Colour ink, Colour paper);

// Size of `value` as drawNumber draws it: one canonical glyph per digit, each
// with its blank side columns, neighbours sharing one blank column. Width 0
// when nothing is drawn (negative value or unknown font).
[[nodiscard]] std::int32_t numberWidth(int value, int fontId);
[[nodiscard]] std::int32_t numberHeight(int value, int fontId);

// Paints the digits of `value` (ink and paper pixels, clipped to `target`)
// with the top-left of the first glyph's picture at `topLeft`, tops aligned.
// Negative values draw nothing: the library has no minus sign.
void drawNumber(Image& target, Point topLeft, int value, int fontId, Colour ink, Colour paper);

}  // namespace ardwyn
