#pragma once
// What a drawing context draws on, as a backend provides it: a window's
// client area during a paint, or a memory context with a bitmap selected.
// CDC forwards every call here. Rectangles use the window convention (right
// and bottom are the first pixel outside) and the context's own pixels.

#include <string_view>

#include "base/point.h"
#include "framework/draw_types.h"

namespace ardwyn {

class CBitmap;

class DrawSurface {
  public:
    virtual ~DrawSurface() = default;

    // Pixels drawn on: the client size, or the selected bitmap's size.
    [[nodiscard]] virtual Size size() const = 0;
    // Memory contexts: draws on `bitmap` from now on; returns the previous one.
    virtual CBitmap* selectBitmap(CBitmap* bitmap) = 0;
    [[nodiscard]] virtual CBitmap* selectedBitmap() const = 0;

    // --- Attributes ----------------------------------------------------------
    virtual Colour setBkColour(Colour c) = 0;  // returns the previous value
    virtual Colour setTextColour(Colour c) = 0;
    virtual BkMode setBkMode(BkMode mode) = 0;
    virtual StretchMode setStretchMode(StretchMode mode) = 0;
    virtual void setFont(const FontSpec& font) = 0;
    [[nodiscard]] virtual Colour bkColour() const = 0;
    [[nodiscard]] virtual Colour textColour() const = 0;

    // --- Drawing -------------------------------------------------------------
    // Copies w x h pixels from `source` at `from` to `dest`. A one-bit source
    // gives this context's text colour for 0 and background colour for 1; a
    // colour source drawn into a one-bit bitmap gives 1 where the pixel equals
    // the source context's background colour.
    virtual void bitBlt(const WindowRect& dest, const DrawSurface& source, Point from,
                        RasterOp rop) = 0;
    virtual void stretchBlt(const WindowRect& dest, const DrawSurface& source,
                            const WindowRect& from, RasterOp rop) = 0;
    virtual void fillSolidRect(const WindowRect& rect, Colour colour) = 0;
    virtual void textOut(Point at, std::string_view text) = 0;
    // Returns the text's height in pixels.
    virtual int drawText(std::string_view text, const WindowRect& rect, unsigned format) = 0;
    virtual void drawIcon(Point at, int iconId) = 0;
    // The picture with white transparent (framework/masked_copy.h), stretched
    // to `dest` when the sizes differ.
    virtual void drawTransparent(const WindowRect& dest, CBitmap& picture) = 0;
};

}  // namespace ardwyn
