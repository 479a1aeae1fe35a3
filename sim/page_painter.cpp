#include "sim/page_painter.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace ardwyn::sim {

namespace {

// Rows of a 5 x 7 glyph, bit 4 the leftmost column.
struct BlockGlyph {
    char c;
    std::array<std::uint8_t, 7> rows;
};

constexpr BlockGlyph kGlyphs[] = {
    {'A', {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {'B', {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E}},
    {'C', {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}},
    {'D', {0x1E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1E}},
    {'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}},
    {'F', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10}},
    {'G', {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F}},
    {'H', {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {'I', {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'J', {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C}},
    {'K', {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}},
    {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}},
    {'M', {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}},
    {'N', {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11}},
    {'O', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}},
    {'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}},
    {'Q', {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D}},
    {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}},
    {'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}},
    {'T', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
    {'U', {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}},
    {'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04}},
    {'W', {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A}},
    {'X', {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11}},
    {'Y', {0x11, 0x11, 0x0A, 0x04, 0x04, 0x04, 0x04}},
    {'Z', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F}},
    {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}},
    {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}},
    {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
    {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}},
    {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
    {'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}},
    {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
    {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}},
    {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
    {'.', {0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x0C}},
    {',', {0x00, 0x00, 0x00, 0x00, 0x0C, 0x04, 0x08}},
    {'!', {0x04, 0x04, 0x04, 0x04, 0x04, 0x00, 0x04}},
    {'?', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x00, 0x04}},
    {'-', {0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00}},
    {':', {0x00, 0x0C, 0x0C, 0x00, 0x0C, 0x0C, 0x00}},
};

const BlockGlyph* glyphOf(char c) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    for (const BlockGlyph& g : kGlyphs) {
        if (g.c == c) return &g;
    }
    return nullptr;
}

}  // namespace

void fillEllipse(Image& image, Point centre, int radiusX, int radiusY, Colour colour) {
    if (radiusX <= 0 || radiusY <= 0) return;
    const long long rx2 = static_cast<long long>(radiusX) * radiusX;
    const long long ry2 = static_cast<long long>(radiusY) * radiusY;
    for (int dy = -radiusY; dy <= radiusY; ++dy) {
        for (int dx = -radiusX; dx <= radiusX; ++dx) {
            if (dx * dx * ry2 + dy * dy * rx2 <= rx2 * ry2) {
                image.setPixelClipped(centre.x + dx, centre.y + dy, colour);
            }
        }
    }
}

int textWidth(std::string_view text, int scale) {
    if (text.empty()) return 0;
    return (static_cast<int>(text.size()) * kGlyphPitch - 1) * scale;
}

void drawText(Image& image, Point topLeft, std::string_view text, Colour ink, int scale) {
    int x0 = topLeft.x;
    for (char c : text) {
        if (const BlockGlyph* g = glyphOf(c)) {
            for (int row = 0; row < kGlyphHeight; ++row) {
                for (int col = 0; col < kGlyphWidth; ++col) {
                    if ((g->rows[static_cast<std::size_t>(row)] >> (kGlyphWidth - 1 - col)) & 1) {
                        fillRect(
                            image,
                            Rect{x0 + col * scale, topLeft.y + row * scale,
                                 x0 + (col + 1) * scale - 1, topLeft.y + (row + 1) * scale - 1},
                            ink);
                    }
                }
            }
        }
        x0 += kGlyphPitch * scale;
    }
}

void paintSmoothMask(Image& image, Point topLeft, const Image& mask, Colour maskInk, Colour ink,
                     int shiftQuarters) {
    constexpr int kSamples = 4;
    const int shift = std::clamp(shiftQuarters, 0, kSamples - 1);
    auto inkAt = [&](int qx, int qy) {
        // Quarter-pixel coordinates; the shift moves the squares right and down.
        const int gx = qx - shift;
        const int gy = qy - shift;
        if (gx < 0 || gy < 0) return false;
        const int x = gx / kSamples;
        const int y = gy / kSamples;
        return mask.contains(x, y) && mask.pixel(x, y) == maskInk;
    };
    for (int ty = 0; ty <= mask.height(); ++ty) {
        for (int tx = 0; tx <= mask.width(); ++tx) {
            int covered = 0;
            for (int j = 0; j < kSamples; ++j) {
                for (int i = 0; i < kSamples; ++i) {
                    covered += inkAt(tx * kSamples + i, ty * kSamples + j) ? 1 : 0;
                }
            }
            if (covered == 0) continue;
            const int x = topLeft.x + tx;
            const int y = topLeft.y + ty;
            if (!image.contains(x, y)) continue;
            image.setPixel(x, y, mix(image.pixel(x, y), ink, covered, kSamples * kSamples));
        }
    }
}

void paintFringedMask(Image& image, Point topLeft, const Image& mask, Colour maskInk, Colour ink) {
    auto inked = [&](int x, int y) { return mask.contains(x, y) && mask.pixel(x, y) == maskInk; };
    for (int my = -1; my <= mask.height(); ++my) {
        for (int mx = -1; mx <= mask.width(); ++mx) {
            const int x = topLeft.x + mx;
            const int y = topLeft.y + my;
            if (!image.contains(x, y)) continue;
            if (inked(mx, my)) {
                image.setPixel(x, y, ink);
                continue;
            }
            int neighbours = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) neighbours += inked(mx + dx, my + dy) ? 1 : 0;
            }
            if (neighbours > 0) {
                image.setPixel(x, y, mix(image.pixel(x, y), ink, std::min(neighbours, 3), 8));
            }
        }
    }
}

void paintAntiAliased(Image& image, Point topLeft, const Image& mask, Colour maskInk, Colour ink,
                      int smoothing) {
    if (smoothing <= 0) {
        paintSmoothMask(image, topLeft, mask, maskInk, ink, 0);
    } else if (smoothing == 1) {
        paintFringedMask(image, topLeft, mask, maskInk, ink);
    } else {
        paintSmoothMask(image, topLeft, mask, maskInk, ink, smoothing - 1);
    }
}

void drawSmoothText(Image& image, Point topLeft, std::string_view text, Colour ink, int scale,
                    int smoothing) {
    const int width = textWidth(text, scale);
    if (width <= 0) return;
    Image mask(width, kGlyphHeight * scale, colours::white);
    drawText(mask, {0, 0}, text, colours::black, scale);
    paintAntiAliased(image, topLeft, mask, colours::black, ink, smoothing);
}

}  // namespace ardwyn::sim
