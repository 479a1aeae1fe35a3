#pragma once
// A picture drawn with white (255, 255, 255) as its transparent colour, by
// the classic mask sequence on any backend: a one-bit mask (white = 1) is
// made from the picture, and the destination is combined with the picture
// as destination XOR picture, AND mask, XOR picture, off-screen, then copied
// back in one go. Where the mask is 0 the picture shows; where it is 1 the
// destination stays as it was. A destination of another size than the
// picture's is stretched with halftone smoothing.

#include "framework/gdi.h"

namespace ardwyn {

void drawMasked(CDC& dc, const WindowRect& dest, CBitmap& picture);

}  // namespace ardwyn
