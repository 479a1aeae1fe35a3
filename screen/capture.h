#pragma once
// The one still picture of the game window per pass. Every search of a pass
// cuts what it needs out of it, so all of them see the same pixels, covering
// windows included (the picture comes from the screen, not from the window).
//
// Capture coordinates are game-window coordinates: pixel (0, 0) is the
// top-left corner of the window's outer rectangle. The capture spans that
// rectangle inclusively, so it is one pixel wider and taller than the
// rectangle's outer width and height.

#include <memory>
#include <utility>

#include "base/rect.h"
#include "imaging/crop_source.h"
#include "imaging/image.h"
#include "platform/platform.h"

namespace ardwyn {

class Capture : public CropSource {
  public:
    explicit Capture(Platform& platform) : platform_(platform) {}

    // Replaces the capture with the screen area from the window's (left, top)
    // to (right, bottom) inclusive. A window that no longer exists, or has a
    // degenerate rectangle, leaves an empty capture.
    void captureWindow(WindowId window);

    // New image of the inclusive rectangle. For the desktop window it is read
    // from the screen at screen coordinates; for any other window it is cut
    // out of the capture at capture coordinates. Pixels beyond the capture (or
    // the screen) are black. A rectangle with right < left or bottom < top, or
    // a side longer than 32767 pixels, gives an empty image.
    [[nodiscard]] Image cropCapture(WindowId window, const Rect& rect) const override;
    // The held capture for any window but the desktop (which is read from
    // the screen itself).
    [[nodiscard]] const Image* captureImageFor(WindowId window) const override;

    [[nodiscard]] const Image& image() const;
    // The capture itself, not a copy: the next capture replaces it here and
    // leaves the one handed out as it is.
    [[nodiscard]] std::shared_ptr<const Image> shared() const { return image_; }
    // Whether a capture with at least one pixel is held.
    [[nodiscard]] bool hasImage() const { return image_ != nullptr && !image_->empty(); }
    // Drops the capture; its pixels go to the caller.
    Image release();

  private:
    Platform& platform_;
    std::shared_ptr<Image> image_;  // null: no capture
};

// Outline of the inclusive rectangle in RGB(0, 255, 0), one pixel wide, as a
// closed line through its four corners; the parts outside the image are left out.
void markImage(Image& image, const Rect& rect);

}  // namespace ardwyn
