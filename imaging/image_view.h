#pragma once
// A read-only window onto a rectangle of an image, read in place: rows lie
// `stride` pixels apart in the image's own storage. The template searches
// take one, so that a search of part of a capture needs no copy of it.

#include <cassert>
#include <cstddef>
#include <cstdint>

#include "base/colour.h"
#include "base/rect.h"
#include "imaging/image.h"

namespace ardwyn {

class ImageView {
  public:
    // The whole image.
    ImageView(const Image& image)  // implicit: every image is a view of itself
        : origin_(image.empty() ? nullptr : image.scanline(0)),
          stride_(image.width()),
          width_(image.width()),
          height_(image.height()),
          bitsPerPixel_(image.bitsPerPixel()) {}

    // The inclusive rectangle, which must lie inside the image and hold at
    // least one pixel (see contains()).
    ImageView(const Image& image, const Rect& inside)
        : origin_(image.scanline(inside.top) + inside.left),
          stride_(image.width()),
          width_(inside.right - inside.left + 1),
          height_(inside.bottom - inside.top + 1),
          bitsPerPixel_(image.bitsPerPixel()) {
        assert(contains(image, inside));
    }

    // Whether the inclusive rectangle holds at least one pixel and lies
    // wholly inside the image.
    [[nodiscard]] static bool contains(const Image& image, const Rect& rect) {
        return rect.left >= 0 && rect.top >= 0 && rect.left <= rect.right &&
               rect.top <= rect.bottom && rect.right < image.width() &&
               rect.bottom < image.height();
    }

    [[nodiscard]] std::int32_t width() const { return width_; }
    [[nodiscard]] std::int32_t height() const { return height_; }
    [[nodiscard]] std::ptrdiff_t stride() const { return stride_; }
    [[nodiscard]] bool isPalettised() const { return bitsPerPixel_ <= 8; }
    [[nodiscard]] const Colour* scanline(std::int32_t y) const {
        assert(y >= 0 && y < height_);
        return origin_ + static_cast<std::ptrdiff_t>(y) * stride_;
    }

  private:
    const Colour* origin_;
    std::ptrdiff_t stride_;
    std::int32_t width_;
    std::int32_t height_;
    int bitsPerPixel_;
};

}  // namespace ardwyn
