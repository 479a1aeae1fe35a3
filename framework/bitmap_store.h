#pragma once
// Where a bitmap's pixels live. Each backend keeps a bitmap in the form its
// drawing wants (the headless one as an Image, the Win32 one as a DIB
// section), created once when the bitmap is made, so that no paint converts
// a picture. The core reaches the pixels through pixels() and setPixels(),
// always in its own 0x00BBGGRR colours.

#include <memory>

#include "imaging/image.h"

namespace ardwyn {

class BitmapStore {
  public:
    virtual ~BitmapStore() = default;

    [[nodiscard]] virtual Size size() const = 0;
    // One-bit bitmaps hold only black and white.
    [[nodiscard]] virtual bool isMonochrome() const = 0;
    [[nodiscard]] virtual Image pixels() const = 0;
    // Replaces the pixels; an image of another size is refused.
    virtual bool setPixels(const Image& image) = 0;
    // Replaces the pixels with the mask of `image`: white where it has the
    // colour `key`, black elsewhere. An image of another size is refused.
    virtual bool setMaskOf(const Image& image, Colour key) = 0;
    // The pixels to draw on in place, for a store kept as an Image; null otherwise.
    [[nodiscard]] virtual Image* drawnImage() { return nullptr; }
};

// A bitmap held as an Image: the headless backend's bitmaps, and any bitmap
// made while no backend is set.
class ImageBitmap : public BitmapStore {
  public:
    ImageBitmap(Image image, bool monochrome) : image_(std::move(image)), monochrome_(monochrome) {}

    [[nodiscard]] Size size() const override { return image_.size(); }
    [[nodiscard]] bool isMonochrome() const override { return monochrome_; }
    [[nodiscard]] Image pixels() const override { return image_; }
    bool setPixels(const Image& image) override {
        if (image.size() != image_.size()) return false;
        image_ = image;
        return true;
    }
    bool setMaskOf(const Image& image, Colour key) override {
        if (image.size() != image_.size()) return false;
        for (int y = 0; y < image.height(); ++y) {
            const Colour* from = image.scanline(y);
            Colour* to = image_.scanline(y);
            for (int x = 0; x < image.width(); ++x)
                to[x] = from[x] == key ? colours::white : colours::black;
        }
        return true;
    }

    [[nodiscard]] Image* drawnImage() override { return &image_; }

  private:
    Image image_;
    bool monochrome_ = false;
};

}  // namespace ardwyn
