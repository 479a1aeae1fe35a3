#pragma once
// Painting on a look's capture in the page-settle tests.

#include <memory>
#include <utility>

#include "base/rect.h"
#include "screen/page_settle.h"

namespace ardwyn::testing {

// Paints a copy of the look's capture: other looks sharing it keep theirs.
inline void paint(PageLook& look, const Rect& r, Colour c) {
    auto image = std::make_shared<Image>(*look.capture);
    for (int y = r.top; y <= r.bottom; ++y) {
        for (int x = r.left; x <= r.right; ++x) image->setPixel(x, y, c);
    }
    look.capture = std::move(image);
}

}  // namespace ardwyn::testing
