#include "imaging/window_ops.h"

#include <cstdint>

#include "imaging/primitives.h"

namespace ardwyn {

namespace {

// The rectangle of the window's capture, read in place when it lies inside
// the held capture (there cropCapture would be a plain copy of it); else
// cropped into `crop`, which must outlive the view.
ImageView regionOf(const CropSource& source, WindowId window, const Rect& rect, Image& crop) {
    if (const Image* capture = source.captureImageFor(window);
        capture != nullptr && ImageView::contains(*capture, rect))
        return ImageView(*capture, rect);
    crop = source.cropCapture(window, rect);
    return crop;
}

}  // namespace

bool findTemplate(const CropSource& source, const TemplateLibrary& library, WindowId window,
                  int templateId, const Rect& rect, int tolerance, Point& centre) {
    const Image* templ = library.find(templateId);
    if (templ == nullptr) return false;
    Image crop;
    Point found;
    if (!matchTemplate(regionOf(source, window, rect, crop), *templ, tolerance, found))
        return false;
    centre = found.translated(rect.left, rect.top);
    return true;
}

bool findTemplateFuzzy(const CropSource& source, const TemplateLibrary& library, WindowId window,
                       int templateId, const Rect& rect, int tolerance, int percent,
                       Point& centre) {
    const Image* templ = library.find(templateId);
    if (templ == nullptr) return false;
    Image crop;
    Point found;
    if (!matchTemplateFuzzy(regionOf(source, window, rect, crop), *templ, tolerance, percent,
                            found))
        return false;
    centre = found.translated(rect.left, rect.top);
    return true;
}

bool matchTemplateIn(const Image& image, const TemplateLibrary& library, int templateId,
                     int tolerance, Point& centre) {
    const Image* templ = library.find(templateId);
    return templ != nullptr && matchTemplate(image, *templ, tolerance, centre);
}

int countColourInWindow(const CropSource& source, WindowId window, Colour colour, const Rect& rect,
                        int tolerance) {
    // In place wherever the crop is known to be cutRegion of the capture
    // (see CropSource::captureImageFor); odd rectangles go the long way.
    const std::int64_t w = std::int64_t{rect.right} - rect.left + 1;
    const std::int64_t h = std::int64_t{rect.bottom} - rect.top + 1;
    const bool cutSized =
        w <= 0 || h <= 0 || (w <= 32767 && h <= 32767 && w * h <= (std::int64_t{1} << 28));
    if (const Image* capture = source.captureImageFor(window); capture != nullptr && cutSized)
        return countColourIn(*capture, colour, rect, tolerance);
    return countColour(source.cropCapture(window, rect), colour, tolerance);
}

}  // namespace ardwyn
