#pragma once
// The record of what a headless paint drew, kept by the headless surface:
// tests read it to say what a paint drew and where. Production code never
// sees it.

#include <string>
#include <vector>

#include "framework/draw_types.h"

namespace ardwyn {

// One recorded drawing operation. Rectangles are in the client pixels of the
// window painted; what was drawn off-screen and then copied onto the window
// counts as drawn on the window where it landed.
struct DrawOp {
    enum class Kind {
        Copy,                  // a bitmap copied unscaled (any raster operation)
        Stretch,               // a bitmap copied scaled
        Transparent,           // a bitmap drawn with white transparent
        TransparentStretched,  // the same, scaled
        Fill,                  // a solid rectangle
        Text,                  // text in a rectangle, or at a point (TextOut)
        Icon,                  // an icon
    };
    Kind kind = Kind::Copy;
    int sourceId = 0;       // bitmap or icon resource id; 0 for a picture made at run time
    WindowRect sourceRect;  // in the source's pixels
    WindowRect destRect;
    RasterOp rop = RasterOp::Copy;
    Colour colour;  // fill colour, or text colour
    std::string text;
    FontSpec font;
    BkMode bkMode = BkMode::Opaque;
    unsigned format = 0;
};

using PaintLog = std::vector<DrawOp>;

}  // namespace ardwyn
