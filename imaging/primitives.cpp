#include "imaging/primitives.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "imaging/fuzzy_match.h"
#include "imaging/match_kernels.h"
#include "imaging/match_search.h"

namespace ardwyn {

namespace {

int effectiveTolerance(const Image& region, int tolerance) {
    return region.isPalettised() ? 0 : tolerance;
}

// 2^28 pixels (1 GiB): far beyond any screen.
constexpr std::int64_t kMaxCutPixels = std::int64_t{1} << 28;

// Whether a cut of w x h pixels (64-bit, from any four int32 edges) is a
// sound screen crop; a larger or empty one yields an empty picture.
bool isSoundCut(std::int64_t w, std::int64_t h) {
    return w > 0 && h > 0 && w <= kMaxCutPixels && h <= kMaxCutPixels && w * h <= kMaxCutPixels;
}

}  // namespace

Image cutRegion(const Image& source, const Rect& rect) {
    Image out;
    cutRegionInto(source, rect, out);
    return out;
}

void cutRegionInto(const Image& source, const Rect& rect, Image& out) {
    // 64-bit edges: any four int32 edges give a sound size. A rectangle too
    // large to be a screen crop yields an empty image rather than an
    // allocation that cannot succeed.
    const std::int64_t w = std::int64_t{rect.right} - rect.left + 1;
    const std::int64_t h = std::int64_t{rect.bottom} - rect.top + 1;
    if (!isSoundCut(w, h)) {
        out.reset(0, 0, colours::black, source.bitsPerPixel());
        return;
    }
    out.reset(static_cast<std::int32_t>(w), static_cast<std::int32_t>(h), colours::black,
              source.bitsPerPixel());
    const std::int64_t x0 = std::max<std::int64_t>(0, -std::int64_t{rect.left});
    const std::int64_t x1 = std::min<std::int64_t>(w, std::int64_t{source.width()} - rect.left);
    if (x0 >= x1) return;
    for (std::int32_t y = 0; y < out.height(); ++y) {
        const std::int64_t sy = std::int64_t{rect.top} + y;
        if (sy < 0 || sy >= source.height()) continue;
        const Colour* from = source.scanline(static_cast<std::int32_t>(sy)) + (rect.left + x0);
        std::copy(from, from + (x1 - x0), out.scanline(y) + x0);
    }
}

bool isCutOf(const Image& picture, const Image& source, const Rect& rect) {
    const std::int64_t w = std::int64_t{rect.right} - rect.left + 1;
    const std::int64_t h = std::int64_t{rect.bottom} - rect.top + 1;
    if (picture.bitsPerPixel() != source.bitsPerPixel()) return false;
    if (!isSoundCut(w, h)) return picture.empty();
    if (picture.width() != w || picture.height() != h) return false;
    const auto black = [](const Colour* p, std::int64_t n) {
        return std::all_of(p, p + n, [](Colour c) { return c == colours::black; });
    };
    const std::int64_t x0 = std::clamp<std::int64_t>(-std::int64_t{rect.left}, 0, w);
    const std::int64_t x1 =
        std::clamp<std::int64_t>(std::int64_t{source.width()} - rect.left, x0, w);
    for (std::int32_t y = 0; y < picture.height(); ++y) {
        const Colour* row = picture.scanline(y);
        const std::int64_t sy = std::int64_t{rect.top} + y;
        if (sy < 0 || sy >= source.height() || x0 == x1) {
            if (!black(row, w)) return false;
            continue;
        }
        const Colour* from = source.scanline(static_cast<std::int32_t>(sy)) + (rect.left + x0);
        // Colours are plain words: whole rows compare as memory.
        if (!black(row, x0) ||
            std::memcmp(from, row + x0, static_cast<std::size_t>(x1 - x0) * sizeof(Colour)) != 0 ||
            !black(row + x1, w - x1))
            return false;
    }
    return true;
}

bool matchTemplateReference(const Image& region, const Image& templ, int tolerance, Point& centre) {
    const int tol = effectiveTolerance(region, tolerance);
    const std::int32_t aw = region.width(), ah = region.height();
    const std::int32_t bw = templ.width(), bh = templ.height();
    if (bw > aw || bh > ah || bw <= 0 || bh <= 0) return false;
    for (std::int32_t oy = 0; oy <= ah - bh; ++oy) {
        for (std::int32_t ox = 0; ox <= aw - bw; ++ox) {
            bool all = true;
            for (std::int32_t y = 0; y < bh && all; ++y) {
                const Colour* r = region.scanline(oy + y) + ox;
                const Colour* t = templ.scanline(y);
                for (std::int32_t x = 0; x < bw; ++x) {
                    if (!matches(r[x], t[x], tol)) {
                        all = false;
                        break;
                    }
                }
            }
            if (all) {
                centre = {ox + bw / 2, oy + bh / 2};
                return true;
            }
        }
    }
    return false;
}

bool matchTemplate(const ImageView& region, const Image& templ, int tolerance, Point& centre) {
    return matchTemplateFast(region, templ, tolerance, centre);
}

bool matchTemplateFuzzy(const ImageView& region, const Image& templ, int tolerance, int percent,
                        Point& centre) {
    return matchTemplateFuzzyFast(region, templ, tolerance, percent, centre);
}

bool findColour(const Image& image, Colour colour, const Rect& rect, bool fromBottom, int tolerance,
                Point& found) {
    const int tol = effectiveTolerance(image, tolerance);
    if (rect.left >= image.width() || rect.top >= image.height()) return false;
    found = Point::none();
    // Every edge is clipped to the image, near edges at 0 too, so nothing
    // outside it is read; after clipping no step below can overflow.
    const std::int32_t x0 = std::max(rect.left, 0);
    const std::int32_t y0 = std::max(rect.top, 0);
    const std::int32_t x1 = std::max(std::min(rect.right, image.width()), x0);
    const std::int32_t y1 = std::max(std::min(rect.bottom, image.height()), y0);
    auto scanRow = [&](std::int32_t y) {
        const Colour* row = image.scanline(y);
        for (std::int32_t x = x0; x < x1; ++x) {
            if (matches(row[x], colour, tol)) {
                found = {x, y};
                return true;
            }
        }
        return false;
    };
    if (fromBottom) {
        for (std::int32_t y = y1 - 1; y >= y0; --y)
            if (scanRow(y)) return true;
    } else {
        for (std::int32_t y = y0; y < y1; ++y)
            if (scanRow(y)) return true;
    }
    return false;
}

namespace {

// Pixels of the n at `p` matching `colour` under `tolerance`, with the widest
// range test this build and processor have.
std::int64_t countRun(const Colour* p, std::int64_t n, Colour colour, int tolerance) {
    using namespace match_detail;
    if (tolerance < 0) return 0;
    const auto range = ColourRange::around(colour, std::min(tolerance, 255));
#ifdef ARDWYN_MATCH_AVX2
    if (avx2Supported()) return Avx2Kernel::countInRange(p, n, range);
#endif
#ifdef ARDWYN_MATCH_SSE2
    return Sse2Kernel::countInRange(p, n, range);
#else
    return PortableKernel::countInRange(p, n, range);
#endif
}

}  // namespace

int countColour(const Image& image, Colour colour, int tolerance) {
    const auto& pixels = image.pixels();
    return static_cast<int>(
        countRun(pixels.data(), static_cast<std::int64_t>(pixels.size()), colour, tolerance));
}

int countColourIn(const Image& image, Colour colour, const Rect& rect, int tolerance) {
    // The same size rules as cutRegion, in 64 bits so any edges are sound.
    const std::int64_t w = std::int64_t{rect.right} - rect.left + 1;
    const std::int64_t h = std::int64_t{rect.bottom} - rect.top + 1;
    if (w <= 0 || h <= 0 || w > kMaxCutPixels || h > kMaxCutPixels || w * h > kMaxCutPixels)
        return 0;
    const std::int64_t x0 = std::max<std::int64_t>(rect.left, 0);
    const std::int64_t x1 = std::min<std::int64_t>(std::int64_t{rect.right} + 1, image.width());
    const std::int64_t y0 = std::max<std::int64_t>(rect.top, 0);
    const std::int64_t y1 = std::min<std::int64_t>(std::int64_t{rect.bottom} + 1, image.height());
    std::int64_t count = 0, inside = 0;
    if (x0 < x1 && y0 < y1) {
        inside = (x1 - x0) * (y1 - y0);
        for (std::int64_t y = y0; y < y1; ++y)
            count += countRun(image.scanline(static_cast<std::int32_t>(y)) + x0, x1 - x0, colour,
                              tolerance);
    }
    if (matches(colours::black, colour, tolerance)) count += w * h - inside;
    return static_cast<int>(count);
}

Binarised binarise(const Image& image, Colour ink, Colour paper, int tolerance) {
    Binarised out{Image(image.width(), image.height(), paper), false};
    for (std::int32_t y = 0; y < image.height(); ++y) {
        const Colour* src = image.scanline(y);
        Colour* dst = out.image.scanline(y);
        for (std::int32_t x = 0; x < image.width(); ++x) {
            if (matches(src[x], ink, tolerance)) {
                dst[x] = ink;
                out.anyInk = true;
            }
        }
    }
    return out;
}

void drawRectOutline(Image& image, const Rect& rect, Colour colour) {
    for (std::int32_t x = rect.left; x <= rect.right; ++x) {
        image.setPixelClipped(x, rect.top, colour);
        image.setPixelClipped(x, rect.bottom, colour);
    }
    for (std::int32_t y = rect.top; y <= rect.bottom; ++y) {
        image.setPixelClipped(rect.left, y, colour);
        image.setPixelClipped(rect.right, y, colour);
    }
}

}  // namespace ardwyn
