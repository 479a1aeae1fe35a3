#include "imaging/window_ops.h"

#include "imaging/primitives.h"

namespace ardwyn {

bool findTemplate(const CropSource& source, const TemplateLibrary& library, WindowId window,
                  int templateId, const Rect& rect, int tolerance, Point& centre) {
    const Image* templ = library.find(templateId);
    if (templ == nullptr) return false;
    const Image crop = source.cropCapture(window, rect);
    Point found;
    if (!matchTemplate(crop, *templ, tolerance, found)) return false;
    centre = found.translated(rect.left, rect.top);
    return true;
}

bool findTemplateFuzzy(const CropSource& source, const TemplateLibrary& library, WindowId window,
                       int templateId, const Rect& rect, int tolerance, int percent,
                       Point& centre) {
    const Image* templ = library.find(templateId);
    if (templ == nullptr) return false;
    const Image crop = source.cropCapture(window, rect);
    Point found;
    if (!matchTemplateFuzzy(crop, *templ, tolerance, percent, found)) return false;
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
    return countColour(source.cropCapture(window, rect), colour, tolerance);
}

}  // namespace ardwyn
