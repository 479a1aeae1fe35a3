#include "tools/uigen/paint.h"

#include <algorithm>

namespace ardwyn::uigen {

void bevelRect(Image& image, const Rect& rect, Colour dark, Colour light) {
    fillRect(image, {rect.left, rect.bottom, rect.right, rect.bottom}, light);
    fillRect(image, {rect.right, rect.top, rect.right, rect.bottom}, light);
    fillRect(image, {rect.left, rect.top, rect.right, rect.top}, dark);
    fillRect(image, {rect.left, rect.top, rect.left, rect.bottom}, dark);
}

void paintWhere(Image& image, const std::function<bool(int x, int y)>& inside,
                const std::function<Colour(int x, int y)>& shader) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (inside(x, y)) image.setPixel(x, y, shader(x, y));
        }
    }
}

}  // namespace ardwyn::uigen
