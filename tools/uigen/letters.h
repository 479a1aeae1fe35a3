#pragma once
// A blocky five-by-seven capital font for the words on the picture buttons
// and the application icon. Only the letters those words use are drawn.

#include <string_view>

#include "base/colour.h"
#include "imaging/image.h"

namespace ardwyn::uigen {

// Width in pixels of `text` drawn at `scale` (letters are 5 x 7 cells of
// scale x scale pixels with one cell between letters; a space is 3 cells).
[[nodiscard]] int lettersWidth(std::string_view text, int scale);
inline constexpr int kLetterRows = 7;

// Draws the text with its top-left corner at (x, y); unknown letters are blank.
void drawLetters(Image& image, int x, int y, std::string_view text, int scale, Colour ink);

}  // namespace ardwyn::uigen
