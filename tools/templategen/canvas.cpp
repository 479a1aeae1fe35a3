#include "tools/templategen/canvas.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace ardwyn::templategen {

void shadeRect(Image& image, const Rect& rect, int amount) {
    for (int y = rect.top; y <= rect.bottom; ++y) {
        for (int x = rect.left; x <= rect.right; ++x) {
            if (image.contains(x, y)) image.setPixel(x, y, shade(image.pixel(x, y), amount));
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
