#pragma once
// The headless drawing surface: draws into an Image (a window's canvas on
// the simulated desktop, or the bitmap selected into a memory context) and
// adds every operation to a paint record: a window's surface to the
// window's record, a memory surface to its own, which lands in a window's
// record when the memory surface is copied onto the window. Text is drawn in
// the block font (painting/block_font.h), one glyph per character cell, so a
// picture of a window can be read; the record tells exactly what was written.

#include <functional>
#include <vector>

#include "framework/draw_surface.h"
#include "framework/gdi.h"
#include "framework/headless/paint_log.h"

namespace ardwyn {

class ImageSurface : public DrawSurface {
  public:
    // A memory context with nothing selected.
    ImageSurface() = default;
    // A window's client area: client (0, 0) lies at `origin` of `canvas`,
    // drawing is clipped to `clip` (client pixels); `onEnd` runs on destruction.
    ImageSurface(Image* canvas, Point origin, Size clientSize, WindowRect clip, PaintLog* log,
                 std::function<void()> onEnd);
    ~ImageSurface() override;

    [[nodiscard]] Size size() const override;
    CBitmap* selectBitmap(CBitmap* bitmap) override;
    [[nodiscard]] CBitmap* selectedBitmap() const override { return bitmap_; }

    Colour setBkColour(Colour c) override;
    Colour setTextColour(Colour c) override;
    BkMode setBkMode(BkMode mode) override;
    StretchMode setStretchMode(StretchMode mode) override;
    void setFont(const FontSpec& font) override { font_ = font; }
    [[nodiscard]] Colour bkColour() const override { return bk_; }
    [[nodiscard]] Colour textColour() const override { return text_; }

    void bitBlt(const WindowRect& dest, const DrawSurface& source, Point from,
                RasterOp rop) override;
    void stretchBlt(const WindowRect& dest, const DrawSurface& source, const WindowRect& from,
                    RasterOp rop) override;
    void fillSolidRect(const WindowRect& rect, Colour colour) override;
    void textOut(Point at, std::string_view text) override;
    int drawText(std::string_view text, const WindowRect& rect, unsigned format) override;
    void drawIcon(Point at, int iconId) override;
    void drawTransparent(const WindowRect& dest, CBitmap& picture) override;

    // What this surface drew so far.
    [[nodiscard]] const PaintLog& paintLog() const { return *log_; }

    // Character cell of the box text for a font.
    [[nodiscard]] static Size characterCell(const FontSpec& font);

  private:
    [[nodiscard]] Image* target() const;
    [[nodiscard]] bool monochrome() const { return bitmap_ != nullptr && bitmap_->isMonochrome(); }
    // The per-pixel helpers take the target resolved once per drawing call.
    // A pixel of this surface (drawn on `image`) in its own format; black outside.
    [[nodiscard]] Colour read(const Image* image, int x, int y) const;
    // A source pixel converted to this surface's format.
    [[nodiscard]] Colour convert(bool fromMonochrome, bool toMonochrome, Colour sourceBk,
                                 Colour c) const;
    void write(Image* image, bool mono, int x, int y, Colour c, RasterOp rop);
    void write(int x, int y, Colour c, RasterOp rop);
    // `pixels` (row by row, dest's size) written into dest.
    void writeAll(const WindowRect& dest, const std::vector<Colour>& pixels, RasterOp rop);
    void record(DrawOp op);
    void cellText(Point at, std::string_view text, const WindowRect* clip);

    Image* canvas_ = nullptr;    // window surfaces
    CBitmap* bitmap_ = nullptr;  // memory surfaces
    Point origin_;
    Size clientSize_;
    WindowRect clip_;
    bool clipped_ = false;
    PaintLog ownLog_;
    PaintLog* log_ = &ownLog_;
    bool recording_ = true;
    std::function<void()> onEnd_;

    Colour bk_ = colours::white;
    Colour text_ = colours::black;
    BkMode bkMode_ = BkMode::Opaque;
    StretchMode stretchMode_ = StretchMode::DeleteScans;
    FontSpec font_ = defaultGuiFont();
};

}  // namespace ardwyn
