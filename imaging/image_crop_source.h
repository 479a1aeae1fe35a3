#pragma once
// A CropSource over one still image, for reading a saved screenshot as if it
// were the capture of the game window.

#include "imaging/crop_source.h"
#include "imaging/primitives.h"

namespace ardwyn {

class ImageCropSource : public CropSource {
  public:
    explicit ImageCropSource(const Image& image) : image_(image) {}
    [[nodiscard]] Image cropCapture(WindowId, const Rect& rect) const override {
        return cutRegion(image_, rect);
    }

  private:
    const Image& image_;
};

}  // namespace ardwyn
