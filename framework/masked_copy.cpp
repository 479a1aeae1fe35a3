#include "framework/masked_copy.h"

namespace ardwyn {

void drawMasked(CDC& dc, const WindowRect& dest, CBitmap& picture) {
    const Size own = picture.size();
    const int x = dest.left, y = dest.top, w = dest.width(), h = dest.height();
    if (!picture.isLoaded() || own.width <= 0 || own.height <= 0 || w <= 0 || h <= 0) return;
    const bool stretched = own.width != w || own.height != h;

    CDC imageDC;
    if (!imageDC.CreateCompatibleDC(&dc)) return;
    ScopedSelect<CBitmap> image(imageDC, &picture);

    // The mask: copied from a context whose background is white, so white
    // pixels become 1 and every other pixel 0.
    CBitmap mask;
    if (!mask.CreateBitmap(own.width, own.height, 1)) return;
    CDC maskDC;
    if (!maskDC.CreateCompatibleDC(&dc)) return;
    ScopedSelect<CBitmap> maskSel(maskDC, &mask);
    imageDC.SetBkColor(colours::white);
    maskDC.BitBlt(0, 0, own.width, own.height, &imageDC, 0, 0);

    // The destination area, combined off-screen and copied back in one go.
    CBitmap temp;
    if (!temp.CreateBitmap(w, h)) return;
    CDC tempDC;
    if (!tempDC.CreateCompatibleDC(&dc)) return;
    ScopedSelect<CBitmap> tempSel(tempDC, &temp);
    tempDC.BitBlt(0, 0, w, h, &dc, x, y);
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
    dc.BitBlt(x, y, w, h, &tempDC, 0, 0);
}

bool drawMaskedImage(CDC& dc, const WindowRect& dest, const Image& picture, int id) {
    const Size own = picture.size();
    const int x = dest.left, y = dest.top, w = dest.width(), h = dest.height();
    if (w <= 0 || h <= 0) return true;
    const bool stretched = own.width != w || own.height != h;

    CBitmap canvas;
    if (!canvas.CreateFromImage(picture, id)) return false;
    CDC canvasDC;
    if (!canvasDC.CreateCompatibleDC(&dc)) return false;
    ScopedSelect<CBitmap> canvasSel(canvasDC, &canvas);

    CBitmap temp;
    if (!temp.CreateBitmap(w, h)) return false;
    CDC tempDC;
    if (!tempDC.CreateCompatibleDC(&dc)) return false;
    ScopedSelect<CBitmap> tempSel(tempDC, &temp);
    tempDC.BitBlt(0, 0, w, h, &dc, x, y);
    tempDC.SetBkColor(colours::white);
    tempDC.SetTextColor(colours::black);
    if (!stretched) {
        tempDC.BitBlt(0, 0, w, h, &canvasDC, 0, 0, RasterOp::Xor);
        if (!canvas.setMaskOf(picture, colours::white)) return false;
        tempDC.BitBlt(0, 0, w, h, &canvasDC, 0, 0, RasterOp::And);
        if (!canvas.setPixels(picture)) return false;
        tempDC.BitBlt(0, 0, w, h, &canvasDC, 0, 0, RasterOp::Xor);
    } else {
        // The picture is scaled once, at the destination's size, for both
        // XORs; a stretch with a raster operation is a stretch, then the
        // operation.
        CBitmap scaled;
        if (!scaled.CreateBitmap(w, h)) return false;
        CDC scaledDC;
        if (!scaledDC.CreateCompatibleDC(&dc)) return false;
        ScopedSelect<CBitmap> scaledSel(scaledDC, &scaled);
        scaledDC.SetStretchBltMode(StretchMode::Halftone);
        scaledDC.StretchBlt(0, 0, w, h, &canvasDC, 0, 0, own.width, own.height);
        tempDC.SetStretchBltMode(StretchMode::Halftone);
        tempDC.BitBlt(0, 0, w, h, &scaledDC, 0, 0, RasterOp::Xor);
        if (!canvas.setMaskOf(picture, colours::white)) return false;
        tempDC.StretchBlt(0, 0, w, h, &canvasDC, 0, 0, own.width, own.height, RasterOp::And);
        tempDC.BitBlt(0, 0, w, h, &scaledDC, 0, 0, RasterOp::Xor);
    }
    dc.BitBlt(x, y, w, h, &tempDC, 0, 0);
    return true;
}

}  // namespace ardwyn
