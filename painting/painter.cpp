#include "painting/painter.h"

#include <algorithm>

namespace ardwyn::paint {

namespace {

std::uint8_t clampChannel(int v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0, 255));
}

int mixChannel(int a, int b, int num, int den) {
    const int delta = (b - a) * num;
    // Round half away from zero so that gradients run symmetrically.
    const int step = delta >= 0 ? (delta + den / 2) / den : -((-delta + den / 2) / den);
    return a + step;
}

}  // namespace

Colour rgb(int r, int g, int b) {
    return Colour::fromRgb(clampChannel(r), clampChannel(g), clampChannel(b));
}

Colour shade(Colour c, int amount) {
    return rgb(c.red() + amount, c.green() + amount, c.blue() + amount);
}

Colour mix(Colour a, Colour b, int num, int den) {
    if (den <= 0) return a;
    return rgb(mixChannel(a.red(), b.red(), num, den), mixChannel(a.green(), b.green(), num, den),
               mixChannel(a.blue(), b.blue(), num, den));
}

void fillRect(Image& image, const Rect& rect, Colour c) {
    const int left = std::max(rect.left, 0);
    const int right = std::min(rect.right, image.width() - 1);
    const int top = std::max(rect.top, 0);
    const int bottom = std::min(rect.bottom, image.height() - 1);
    for (int y = top; y <= bottom; ++y) {
        Colour* row = image.scanline(y);
        for (int x = left; x <= right; ++x) row[x] = c;
    }
}

void hLine(Image& image, int x0, int x1, int y, Colour c) {
    fillRect(image, Rect{x0, y, x1, y}, c);
}

void vLine(Image& image, int x, int y0, int y1, Colour c) {
    fillRect(image, Rect{x, y0, x, y1}, c);
}

void outlineRect(Image& image, const Rect& rect, Colour c) {
    hLine(image, rect.left, rect.right, rect.top, c);
    hLine(image, rect.left, rect.right, rect.bottom, c);
    vLine(image, rect.left, rect.top, rect.bottom, c);
    vLine(image, rect.right, rect.top, rect.bottom, c);
}

void verticalGradient(Image& image, const Rect& rect, Colour top, Colour bottom) {
    const int span = rect.bottom - rect.top;
    for (int y = rect.top; y <= rect.bottom; ++y) {
        hLine(image, rect.left, rect.right, y, mix(top, bottom, y - rect.top, span));
    }
}

void horizontalGradient(Image& image, const Rect& rect, Colour left, Colour right) {
    const int span = rect.right - rect.left;
    for (int x = rect.left; x <= rect.right; ++x) {
        vLine(image, x, rect.top, rect.bottom, mix(left, right, x - rect.left, span));
    }
}

bool insideRoundedBox(const Rect& box, int radius, int x, int y) {
    if (x < box.left || x > box.right || y < box.top || y > box.bottom) return false;
    // Work in half pixels so that the test is made at the pixel's centre.
    const int px = 2 * x + 1;
    const int py = 2 * y + 1;
    const int left = 2 * (box.left + radius);
    const int right = 2 * (box.right + 1 - radius);
    const int top = 2 * (box.top + radius);
    const int bottom = 2 * (box.bottom + 1 - radius);
    const int cx = px < left ? left : (px > right ? right : px);
    const int cy = py < top ? top : (py > bottom ? bottom : py);
    const int dx = px - cx;
    const int dy = py - cy;
    return dx * dx + dy * dy <= 4 * radius * radius;
}

void fillRoundedBox(Image& image, const Rect& box, int radius, Colour c) {
    for (int y = std::max(box.top, 0); y <= std::min(box.bottom, image.height() - 1); ++y) {
        for (int x = std::max(box.left, 0); x <= std::min(box.right, image.width() - 1); ++x) {
            if (insideRoundedBox(box, radius, x, y)) image.setPixel(x, y, c);
        }
    }
}

Colour glossAt(Colour base, int row, int rows) {
    const Colour lifted = shade(base, 90);
    const int split = rows * 9 / 20;
    if (row < split) {
        return mix(mix(base, lifted, 9, 10), mix(base, lifted, 4, 10), row,
                   split - 1 > 0 ? split - 1 : 1);
    }
    return mix(base, shade(base, -48), row - split, rows - 1 - split > 0 ? rows - 1 - split : 1);
}

void paste(Image& image, const Image& picture, Point topLeft) {
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            image.setPixelClipped(topLeft.x + x, topLeft.y + y, picture.pixel(x, y));
        }
    }
}

}  // namespace ardwyn::paint
