#include "sim/page_painter.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace ardwyn::sim {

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
    return paint::blockTextWidth(text, scale);
}

void drawText(Image& image, Point topLeft, std::string_view text, Colour ink, int scale) {
    paint::drawBlockText(image, topLeft, text, ink, scale);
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
