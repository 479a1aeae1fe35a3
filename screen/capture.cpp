#include "screen/capture.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "base/colour.h"
#include "imaging/primitives.h"

namespace ardwyn {

namespace {

// Larger crops are refused rather than allocated: no screen is that big, so
// such a rectangle can only come from a fault upstream.
constexpr std::int64_t kMaxSide = 32767;
// The same pixel limit as cutRegion's, so a crop never allocates more than a
// cut of the same rectangle would.
constexpr std::int64_t kMaxPixels = std::int64_t{1} << 28;

bool isSensible(const Rect& rect) {
    const std::int64_t width = std::int64_t{rect.right} - rect.left + 1;
    const std::int64_t height = std::int64_t{rect.bottom} - rect.top + 1;
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide &&
           width * height <= kMaxPixels;
}

bool overlaps(const Image& image, const Rect& rect) {
    return rect.right >= 0 && rect.bottom >= 0 && rect.left < image.width() &&
           rect.top < image.height();
}

}  // namespace

const Image& Capture::image() const {
    static const Image none;
    return image_ != nullptr ? *image_ : none;
}

Image Capture::release() {
    const std::shared_ptr<Image> held = std::exchange(image_, nullptr);
    if (held == nullptr) return Image();
    // Shared with a caller of shared(): that one keeps its pixels.
    return held.use_count() == 1 ? std::move(*held) : Image(*held);
}

void Capture::captureWindow(WindowId window) {
    image_.reset();
    if (!platform_.isWindow(window)) return;
    // The capture takes the window's right and bottom edges too, one pixel
    // past the window on each side.
    const WindowRect outer = platform_.windowRect(window);
    const Rect withEdges{outer.left, outer.top, outer.right, outer.bottom};
    if (!isSensible(withEdges)) return;
    image_ = std::make_shared<Image>(platform_.captureScreen(withEdges));
}

Image Capture::cropCapture(WindowId window, const Rect& rect) const {
    const Image& image = this->image();
    if (!isSensible(rect)) return Image(0, 0, colours::black, image.bitsPerPixel());
    if (window == platform_.desktopWindow()) return platform_.captureScreen(rect);
    if (!overlaps(image, rect)) {
        // Nothing to copy; also keeps far-off coordinates out of the cut's arithmetic.
        return Image(rect.width(), rect.height(), colours::black, image.bitsPerPixel());
    }
    return cutRegion(image, rect);
}

const Image* Capture::captureImageFor(WindowId window) const {
    return window == platform_.desktopWindow() ? nullptr : &image();
}

void markImage(Image& image, const Rect& rect) {
    // Edges beyond the image are pulled in to just outside it, so they stay
    // invisible and the drawing loops stay short whatever the rectangle.
    const auto clampX = [&](std::int32_t x) { return std::clamp(x, -1, image.width()); };
    const auto clampY = [&](std::int32_t y) { return std::clamp(y, -1, image.height()); };
    Rect r{clampX(std::min(rect.left, rect.right)), clampY(std::min(rect.top, rect.bottom)),
           clampX(std::max(rect.left, rect.right)), clampY(std::max(rect.top, rect.bottom))};
    drawRectOutline(image, r, colours::markGreen);
}

}  // namespace ardwyn
