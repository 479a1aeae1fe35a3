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

// The same drawing of a picture held as an image, with a single bitmap of
// the picture's size: it holds the picture, then the mask in colour (white
// where the picture is white, black elsewhere: what the one-bit mask becomes
// on a colour destination), then the picture again. A stretched picture is
// halftone-scaled once, into a bitmap of the destination's size that both
// XORs take. `id` names the bitmap in paint records. False for an empty
// picture, or when a bitmap or context cannot be made.
bool drawMaskedImage(CDC& dc, const WindowRect& dest, const Image& picture, int id);

}  // namespace ardwyn
