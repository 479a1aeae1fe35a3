#include "tools/templategen/canvas.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace ardwyn::templategen {

namespace {

std::uint8_t clampChannel(int v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0, 255));
}

int mixChannel(int a, int b, int num, int den) {
    if (den <= 0) return a;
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
    return rgb(mixChannel(a.red(), b.red(), num, den), mixChannel(a.green(), b.green(), num, den),
               mixChannel(a.blue(), b.blue(), num, den));
}

void fillRect(Image& image, const Rect& rect, Colour c) {
    for (int y = rect.top; y <= rect.bottom; ++y) {
        for (int x = rect.left; x <= rect.right; ++x) image.setPixelClipped(x, y, c);
    }
}

void verticalGradient(Image& image, const Rect& rect, Colour top, Colour bottom) {
    const int span = rect.bottom - rect.top;
    for (int y = rect.top; y <= rect.bottom; ++y) {
        fillRect(image, {rect.left, y, rect.right, y}, mix(top, bottom, y - rect.top, span));
    }
}

void horizontalGradient(Image& image, const Rect& rect, Colour left, Colour right) {
    const int span = rect.right - rect.left;
    for (int x = rect.left; x <= rect.right; ++x) {
        fillRect(image, {x, rect.top, x, rect.bottom}, mix(left, right, x - rect.left, span));
    }
}

void hLine(Image& image, int x0, int x1, int y, Colour c) {
    fillRect(image, {x0, y, x1, y}, c);
}

void vLine(Image& image, int x, int y0, int y1, Colour c) {
    fillRect(image, {x, y0, x, y1}, c);
}

void shadeRect(Image& image, const Rect& rect, int amount) {
    for (int y = rect.top; y <= rect.bottom; ++y) {
        for (int x = rect.left; x <= rect.right; ++x) {
            if (image.contains(x, y)) image.setPixel(x, y, shade(image.pixel(x, y), amount));
        }
    }
}

bool insideRoundedBox(const Rect& box, int radius, int x, int y) {
    if (x < box.left || x > box.right || y < box.top || y > box.bottom) return false;
    // Work in half pixels so that the test is made at the pixel's centre.
    const int px = 2 * x + 1, py = 2 * y + 1;
    const int left = 2 * (box.left + radius), right = 2 * (box.right + 1 - radius);
    const int top = 2 * (box.top + radius), bottom = 2 * (box.bottom + 1 - radius);
    const int cx = px < left ? left : (px > right ? right : px);
    const int cy = py < top ? top : (py > bottom ? bottom : py);
    const int dx = px - cx, dy = py - cy;
    return dx * dx + dy * dy <= 4 * radius * radius;
}

void fillRoundedBox(Image& image, const Rect& box, int radius, Colour inside) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (insideRoundedBox(box, radius, x, y)) image.setPixel(x, y, inside);
        }
    }
}

void clearOutsideRoundedBox(Image& image, const Rect& box, int radius, Colour outside) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!insideRoundedBox(box, radius, x, y)) image.setPixel(x, y, outside);
        }
    }
}

void roundedBorder(Image& image, const Rect& box, int radius, int width, Colour c) {
    const Rect inner{box.left + width, box.top + width, box.right - width, box.bottom - width};
    const int innerRadius = std::max(0, radius - width);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (insideRoundedBox(box, radius, x, y) &&
                !insideRoundedBox(inner, innerRadius, x, y)) {
                image.setPixel(x, y, c);
            }
        }
    }
}

void paintCharMap(Image& image, int left, int top, const std::vector<std::string_view>& rows,
                  const std::map<char, Colour>& legend) {
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (rows[r].size() != rows[0].size()) {
            std::fprintf(stderr, "templategen: ragged picture row %zu\n", r);
            std::abort();
        }
        for (std::size_t col = 0; col < rows[r].size(); ++col) {
            const auto it = legend.find(rows[r][col]);
            if (it == legend.end()) {
                std::fprintf(stderr, "templategen: no colour for '%c'\n", rows[r][col]);
                std::abort();
            }
            image.setPixelClipped(left + static_cast<int>(col), top + static_cast<int>(r),
                                  it->second);
        }
    }
}

void paintEach(Image& image, const std::function<Colour(int x, int y)>& shader) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, shader(x, y));
    }
}

}  // namespace ardwyn::templategen
