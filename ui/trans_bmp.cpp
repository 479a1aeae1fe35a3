#include "ui/trans_bmp.h"

namespace ardwyn {

void CTransBmp::draw(CDC* dc, int x, int y) {
    drawInto(dc, x, y, size().width, size().height);
}

void CTransBmp::drawStretched(CDC* dc, int x, int y, int w, int h) {
    drawInto(dc, x, y, w, h);
}

void CTransBmp::drawInto(CDC* dc, int x, int y, int w, int h) {
    const Size own = size();
    if (dc == nullptr || !isLoaded() || own.width <= 0 || own.height <= 0 || w <= 0 || h <= 0)
        return;
    dc->DrawTransparent(WindowRect{x, y, x + w, y + h}, *this);
}

}  // namespace ardwyn
