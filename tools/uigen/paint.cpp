#include "tools/uigen/paint.h"

#include <algorithm>

namespace ardwyn::uigen {

Colour rgb(int r, int g, int b) {
    auto c = [](int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); };
    return Colour::fromRgb(c(r), c(g), c(b));
}

Colour mix(Colour a, Colour b, int num, int den) {
    if (den <= 0) return a;
    auto m = [num, den](int x, int y) { return x + ((y - x) * num * 2 + den) / (2 * den); };
    return rgb(m(a.red(), b.red()), m(a.green(), b.green()), m(a.blue(), b.blue()));
}

void fillRect(Image& image, const Rect& rect, Colour c) {
    for (int y = rect.top; y <= rect.bottom; ++y) {
        for (int x = rect.left; x <= rect.right; ++x) image.setPixelClipped(x, y, c);
    }
}

void verticalGradient(Image& image, const Rect& rect, Colour top, Colour bottom) {
    const int span = std::max(1, rect.height() - 1);
    for (int y = rect.top; y <= rect.bottom; ++y) {
        fillRect(image, {rect.left, y, rect.right, y}, mix(top, bottom, y - rect.top, span));
    }
}

void frameRect(Image& image, const Rect& rect, Colour c) {
    fillRect(image, {rect.left, rect.top, rect.right, rect.top}, c);
    fillRect(image, {rect.left, rect.bottom, rect.right, rect.bottom}, c);
    fillRect(image, {rect.left, rect.top, rect.left, rect.bottom}, c);
    fillRect(image, {rect.right, rect.top, rect.right, rect.bottom}, c);
}

void bevelRect(Image& image, const Rect& rect, Colour dark, Colour light) {
    fillRect(image, {rect.left, rect.bottom, rect.right, rect.bottom}, light);
    fillRect(image, {rect.right, rect.top, rect.right, rect.bottom}, light);
    fillRect(image, {rect.left, rect.top, rect.right, rect.top}, dark);
    fillRect(image, {rect.left, rect.top, rect.left, rect.bottom}, dark);
}

bool insideRoundedBox(const Rect& box, int radius, int x, int y) {
    if (!box.contains({x, y})) return false;
    // Work in half pixels so the test is on pixel centres.
    const int px = 2 * x + 1, py = 2 * y + 1;
    const int r2 = 2 * radius;
    const int cx = std::clamp(px, 2 * box.left + r2, 2 * (box.right + 1) - r2);
    const int cy = std::clamp(py, 2 * box.top + r2, 2 * (box.bottom + 1) - r2);
    const int dx = px - cx, dy = py - cy;
    return dx * dx + dy * dy <= r2 * r2;
}

void paintWhere(Image& image, const std::function<bool(int x, int y)>& inside,
                const std::function<Colour(int x, int y)>& shader) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (inside(x, y)) image.setPixel(x, y, shader(x, y));
        }
    }
}

}  // namespace ardwyn::uigen
