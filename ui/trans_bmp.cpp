#include "ui/trans_bmp.h"

namespace ardwyn {

void CTransBmp::draw(CDC* dc, int x, int y) {
    drawInto(dc, x, y, size().width, size().height, false);
}

void CTransBmp::drawStretched(CDC* dc, int x, int y, int w, int h) {
    drawInto(dc, x, y, w, h, true);
}

void CTransBmp::drawInto(CDC* dc, int x, int y, int w, int h, bool stretched) {
    const Size own = size();
    if (dc == nullptr || !isLoaded() || own.width <= 0 || own.height <= 0 || w <= 0 || h <= 0)
        return;

    CDC imageDC;
    if (!imageDC.CreateCompatibleDC(dc)) return;
    ScopedSelect<CBitmap> image(imageDC, this);

    // The mask: copied from a context whose background is white, so white
    // pixels become 1 and every other pixel 0.
    CBitmap mask;
    mask.CreateBitmap(own.width, own.height, 1);
    CDC maskDC;
    if (!maskDC.CreateCompatibleDC(dc)) return;
    ScopedSelect<CBitmap> maskSel(maskDC, &mask);
    imageDC.SetBkColor(colours::white);
    maskDC.BitBlt(0, 0, own.width, own.height, &imageDC, 0, 0);

    // The destination area, combined off-screen and copied back in one go.
    CBitmap temp;
    temp.CreateBitmap(w, h);
    CDC tempDC;
    if (!tempDC.CreateCompatibleDC(dc)) return;
    ScopedSelect<CBitmap> tempSel(tempDC, &temp);
    tempDC.BitBlt(0, 0, w, h, dc, x, y);
    tempDC.SetBkColor(colours::white);
    tempDC.SetTextColor(colours::black);
    if (stretched) {
        tempDC.SetStretchBltMode(StretchMode::Halftone);
        tempDC.StretchBlt(0, 0, w, h, &imageDC, 0, 0, own.width, own.height, RasterOp::Xor);
        tempDC.StretchBlt(0, 0, w, h, &maskDC, 0, 0, own.width, own.height, RasterOp::And);
        tempDC.StretchBlt(0, 0, w, h, &imageDC, 0, 0, own.width, own.height, RasterOp::Xor);
    } else {
        tempDC.BitBlt(0, 0, w, h, &imageDC, 0, 0, RasterOp::Xor);
        tempDC.BitBlt(0, 0, w, h, &maskDC, 0, 0, RasterOp::And);
        tempDC.BitBlt(0, 0, w, h, &imageDC, 0, 0, RasterOp::Xor);
    }
    dc->BitBlt(x, y, w, h, &tempDC, 0, 0);

    if (PaintLog* log = dc->paintLog()) {
        DrawOp op;
        op.kind = stretched ? DrawOp::Kind::TransparentStretched : DrawOp::Kind::Transparent;
        op.sourceId = resourceId();
        op.sourceRect = {0, 0, own.width, own.height};
        op.destRect = {x, y, x + w, y + h};
        log->push_back(std::move(op));
    }
}

}  // namespace ardwyn
