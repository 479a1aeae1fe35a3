#pragma once
// Where the window-level searches and the number reader take their pixels
// from: a crop of the latest capture of a window (screen/capture.h).

#include "imaging/image.h"
#include "imaging/rect.h"
#include "platform/window_id.h"

namespace ardwyn {

class CropSource {
  public:
    virtual ~CropSource() = default;
    // New image of the inclusive rectangle, in the coordinates of `window`'s
    // capture (screen coordinates when `window` is the desktop).
    [[nodiscard]] virtual Image cropCapture(WindowId window, const Rect& rect) const = 0;
};

}  // namespace ardwyn
