#pragma once
// A raster of width x height pixels, row 0 at the top. Pixels are held as
// packed colours; `bitsPerPixel` records the depth of the screen the pixels
// came from (a palettised capture of 8 bits or fewer compares exactly).
//
// An image either owns its pixels or reads pixels it was lent (a screen copy
// the platform made, read in place): a copy of either owns its pixels.

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "base/colour.h"
#include "base/point.h"

namespace ardwyn {

class Image {
  public:
    Image() = default;
    Image(std::int32_t width, std::int32_t height, Colour fill = colours::black,
          int bitsPerPixel = 24)
        : width_(width > 0 ? width : 0),
          height_(height > 0 ? height : 0),
          bitsPerPixel_(bitsPerPixel),
          pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {}

    // An image over `pixels` (width x height, rows without padding), which
    // `keeper` keeps alive for as long as this image or a move of it lives.
    static Image lent(std::int32_t width, std::int32_t height, int bitsPerPixel,
                      std::shared_ptr<void> keeper, Colour* pixels) {
        Image image;
        if (width <= 0 || height <= 0 || pixels == nullptr) return image;
        image.width_ = width;
        image.height_ = height;
        image.bitsPerPixel_ = bitsPerPixel;
        image.lent_ = std::shared_ptr<Colour>(std::move(keeper), pixels);
        return image;
    }

    Image(const Image& other)
        : width_(other.width_),
          height_(other.height_),
          bitsPerPixel_(other.bitsPerPixel_),
          pixels_(other.pixels().begin(), other.pixels().end()) {}
    Image& operator=(const Image& other) {
        if (this == &other) return *this;
        width_ = other.width_;
        height_ = other.height_;
        bitsPerPixel_ = other.bitsPerPixel_;
        const std::span<const Colour> from = other.pixels();
        pixels_.assign(from.begin(), from.end());
        lent_.reset();
        return *this;
    }
    Image(Image&&) noexcept = default;
    Image& operator=(Image&&) noexcept = default;
    ~Image() = default;

    // Gives the image a new size, every pixel `fill`, keeping the pixel
    // buffer's memory when it is large enough: a picture taken anew on every
    // pass costs no allocation once the size holds.
    void reset(std::int32_t width, std::int32_t height, Colour fill = colours::black,
               int bitsPerPixel = 24) {
        width_ = width > 0 ? width : 0;
        height_ = height > 0 ? height : 0;
        bitsPerPixel_ = bitsPerPixel;
        lent_.reset();
        pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill);
    }

    [[nodiscard]] std::int32_t width() const { return width_; }
    [[nodiscard]] std::int32_t height() const { return height_; }
    [[nodiscard]] Size size() const { return {width_, height_}; }
    [[nodiscard]] bool empty() const { return pixels().empty(); }
    // Whether the pixels are lent rather than owned.
    [[nodiscard]] bool isLent() const { return lent_ != nullptr; }
    [[nodiscard]] int bitsPerPixel() const { return bitsPerPixel_; }
    void setBitsPerPixel(int bits) { bitsPerPixel_ = bits; }
    // A palettised source: searches then compare exactly.
    [[nodiscard]] bool isPalettised() const { return bitsPerPixel_ <= 8; }

    [[nodiscard]] bool contains(std::int32_t x, std::int32_t y) const {
        return x >= 0 && y >= 0 && x < width_ && y < height_;
    }

    [[nodiscard]] const Colour* scanline(std::int32_t y) const {
        assert(y >= 0 && y < height_);
        return data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
    }
    [[nodiscard]] Colour* scanline(std::int32_t y) {
        assert(y >= 0 && y < height_);
        return data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
    }

    [[nodiscard]] Colour pixel(std::int32_t x, std::int32_t y) const {
        assert(contains(x, y));
        return scanline(y)[x];
    }
    void setPixel(std::int32_t x, std::int32_t y, Colour c) {
        assert(contains(x, y));
        scanline(y)[x] = c;
    }
    // Writes the pixel only when it lies inside the image.
    void setPixelClipped(std::int32_t x, std::int32_t y, Colour c) {
        if (contains(x, y)) scanline(y)[x] = c;
    }

    // Every pixel, row after row.
    [[nodiscard]] std::span<const Colour> pixels() const {
        if (lent_ == nullptr) return pixels_;
        return {lent_.get(), static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)};
    }

    friend bool operator==(const Image& a, const Image& b) {
        const std::span<const Colour> p = a.pixels(), q = b.pixels();
        return a.width_ == b.width_ && a.height_ == b.height_ &&
               a.bitsPerPixel_ == b.bitsPerPixel_ &&
               std::equal(p.begin(), p.end(), q.begin(), q.end());
    }

  private:
    [[nodiscard]] Colour* data() { return lent_ != nullptr ? lent_.get() : pixels_.data(); }
    [[nodiscard]] const Colour* data() const {
        return lent_ != nullptr ? lent_.get() : pixels_.data();
    }

    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    int bitsPerPixel_ = 24;
    std::vector<Colour> pixels_;  // empty while the pixels are lent
    std::shared_ptr<Colour> lent_;
};

}  // namespace ardwyn
