#pragma once
// Where the window-level searches and the number reader take their pixels
// from: a crop of the latest capture of a window (screen/capture.h).

#include "base/rect.h"
#include "base/window_id.h"
#include "imaging/image.h"

namespace ardwyn {

class CropSource {
  public:
    virtual ~CropSource() = default;
    // New image of the inclusive rectangle, in the coordinates of `window`'s
    // capture (screen coordinates when `window` is the desktop).
    [[nodiscard]] virtual Image cropCapture(WindowId window, const Rect& rect) const = 0;

    // The whole capture of `window` when cropCapture cuts from one held
    // image, so that callers may read a rectangle in place instead of copying
    // it: for every rectangle with sides of at most 32767 and at most 2^28
    // pixels, cropCapture(window, rect) equals cutRegion(*image, rect) (empty
    // rectangles included). Null when there is no such image; then only
    // cropCapture answers. Valid until the capture changes.
    [[nodiscard]] virtual const Image* captureImageFor(WindowId window) const {
        (void)window;
        return nullptr;
    }
};

}  // namespace ardwyn
