#pragma once
// A plain block font: capitals, digits and a little punctuation, 5 x 7
// pixels each on a 6-pixel pitch, lower case drawn as capitals. The labels of
// the simulated pages and the text of the headless drawing use it.

#include <string_view>

#include "base/colour.h"
#include "base/point.h"
#include "imaging/image.h"

namespace ardwyn::paint {

inline constexpr int kBlockGlyphWidth = 5;
inline constexpr int kBlockGlyphHeight = 7;
inline constexpr int kBlockGlyphPitch = 6;

// Whether the glyph of `c` inks the pixel at (column, row) of its 5 x 7
// cell; false outside the cell and for characters the font lacks.
[[nodiscard]] bool blockGlyphInk(char c, int column, int row);

// Width of `text` drawn `scale` times enlarged (no trailing gap).
[[nodiscard]] int blockTextWidth(std::string_view text, int scale = 1);
// Draws `text` with its top-left corner at `topLeft`, `scale` times
// enlarged, clipped to the image. Unknown characters are blank.
void drawBlockText(Image& image, Point topLeft, std::string_view text, Colour ink, int scale = 1);

}  // namespace ardwyn::paint
