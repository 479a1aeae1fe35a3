#pragma once
// Drawing for game pages: the shared pixel painter (painting/painter.h),
// ellipses, a plain block font for labels, and anti-aliased drawing of
// digits and labels. Everything is clipped to the target image.

#include <string_view>

#include "base/colour.h"
#include "base/point.h"
#include "base/rect.h"
#include "imaging/image.h"
#include "painting/block_font.h"
#include "painting/painter.h"

namespace ardwyn::sim {

// The shared pixel painter: mixing and shading, rectangles, gradients,
// rounded boxes, pasted pictures.
using paint::fillRect;
using paint::fillRoundedBox;
using paint::hLine;
using paint::insideRoundedBox;
using paint::mix;
using paint::outlineRect;
using paint::paste;
using paint::shade;
using paint::verticalGradient;
using paint::vLine;

void fillEllipse(Image& image, Point centre, int radiusX, int radiusY, Colour colour);

// The block font (painting/block_font.h), drawn `scale` times enlarged.
inline constexpr int kGlyphWidth = paint::kBlockGlyphWidth;
inline constexpr int kGlyphHeight = paint::kBlockGlyphHeight;
inline constexpr int kGlyphPitch = paint::kBlockGlyphPitch;
[[nodiscard]] int textWidth(std::string_view text, int scale = 1);
void drawText(Image& image, Point topLeft, std::string_view text, Colour ink, int scale = 1);

// Anti-aliased drawing: the pixels of `mask` that hold `maskInk` are taken
// as unit squares shifted right and down by `shiftQuarters` quarter pixels,
// and each image pixel is blended towards `ink` by the share of it they
// cover (4 x 4 samples). The area painted is one pixel wider and taller.
void paintSmoothMask(Image& image, Point topLeft, const Image& mask, Colour maskInk, Colour ink,
                     int shiftQuarters);
// Anti-aliased drawing as a hinted font does it: the mask's ink pixels are
// painted exactly and each pixel beside them is blended a little towards the
// ink (an eighth for each of up to three inked neighbours).
void paintFringedMask(Image& image, Point topLeft, const Image& mask, Colour maskInk, Colour ink);

// How digits and labels are anti-aliased: 0 not at all, 1 hinted (exact
// core, soft fringe), 2 to 4 unhinted, shifted by 1 to 3 quarter pixels.
void paintAntiAliased(Image& image, Point topLeft, const Image& mask, Colour maskInk, Colour ink,
                      int smoothing);
// drawText through paintAntiAliased.
void drawSmoothText(Image& image, Point topLeft, std::string_view text, Colour ink, int scale,
                    int smoothing);

}  // namespace ardwyn::sim
