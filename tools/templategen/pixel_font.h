#pragma once
// Two tiny bitmap fonts for the words on the game's buttons: a small
// proportional font (capitals seven rows high, descenders two rows below) and
// heavy capitals eleven rows high for the PLAY button. Only the letters the
// buttons need are drawn.

#include <string_view>

#include "base/colour.h"
#include "imaging/image.h"

namespace ardwyn::templategen {

enum class FontFace {
    Small,         // 9 rows: 7 above the baseline, 2 for descenders
    HeavyCapitals  // 11 rows, strokes two pixels wide
};

// Extra pixels each stroke is widened to the right by (0 for regular, 1 for bold).
[[nodiscard]] int textWidth(FontFace face, std::string_view text, int emboldening = 0);
[[nodiscard]] int textHeight(FontFace face);

// Draws `text` with its top-left corner at (x, y).
void drawText(Image& image, FontFace face, int x, int y, std::string_view text, Colour ink,
              int emboldening = 0);

// The text with a one-pixel outline all round (the eight neighbours of every ink pixel).
void drawOutlinedText(Image& image, FontFace face, int x, int y, std::string_view text, Colour ink,
                      Colour outline);

}  // namespace ardwyn::templategen
