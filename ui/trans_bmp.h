#pragma once
// CTransBmp: a bitmap drawn with white (255, 255, 255) as its transparent
// colour. The drawing builds a one-bit mask (white = 1) and combines the
// destination with the picture as destination XOR picture, AND mask, XOR
// picture: where the mask is 0 the picture shows, where it is 1 the
// destination stays as it was.

#include "framework/gdi.h"

namespace ardwyn {

class CTransBmp : public CBitmap {
  public:
    // Width and height of the bitmap.
    [[nodiscard]] Size size() const { return CBitmap::size(); }
    // At its own size with its top-left corner at (x, y).
    void draw(CDC* dc, int x, int y);
    // Scaled to w x h with halftone smoothing.
    void drawStretched(CDC* dc, int x, int y, int w, int h);

  private:
    void drawInto(CDC* dc, int x, int y, int w, int h);
};

}  // namespace ardwyn
