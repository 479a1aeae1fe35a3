#pragma once
// Template and colour searches over a window's capture. The pixels come from
// a CropSource (the game window's latest capture) and the pictures from a
// TemplateLibrary; points come back in the window's coordinates. The point
// out-arguments are written only on success.

#include "base/colour.h"
#include "base/point.h"
#include "base/rect.h"
#include "base/window_id.h"
#include "imaging/crop_source.h"
#include "imaging/image.h"
#include "imaging/template_library.h"

namespace ardwyn {

// Crops `rect` out of `window`'s capture and runs matchTemplate on it with
// template `templateId`; the centre is offset by (rect.left, rect.top). An
// unknown id is not found.
bool findTemplate(const CropSource& source, const TemplateLibrary& library, WindowId window,
                  int templateId, const Rect& rect, int tolerance, Point& centre);

// As findTemplate, matching with matchTemplateFuzzy and `percent`.
bool findTemplateFuzzy(const CropSource& source, const TemplateLibrary& library, WindowId window,
                       int templateId, const Rect& rect, int tolerance, int percent, Point& centre);

// matchTemplate of template `templateId` straight on `image`; the centre is
// relative to `image`.
bool matchTemplateIn(const Image& image, const TemplateLibrary& library, int templateId,
                     int tolerance, Point& centre);

// countColour over the crop of the inclusive `rect`, border pixels included.
[[nodiscard]] int countColourInWindow(const CropSource& source, WindowId window, Colour colour,
                                      const Rect& rect, int tolerance);

}  // namespace ardwyn
