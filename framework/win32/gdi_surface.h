#pragma once
// The framework's drawing on GDI: bitmaps as DIB sections made once (a
// 32-bit top-down colour bitmap, or a one-bit bitmap for masks), and the
// drawing surface over a device context (a window's paint, a context the
// system handed over, or a memory context). Internal to framework/win32.

#include <windows.h>

#include <memory>
#include <vector>

#include "framework/bitmap_store.h"
#include "framework/draw_surface.h"
#include "framework/win32/gdi_owners.h"

namespace ardwyn::win32ui {

class DibBitmap : public BitmapStore {
  public:
    // Null when GDI cannot make the bitmap.
    [[nodiscard]] static std::unique_ptr<DibBitmap> create(const Image& pixels, bool monochrome);
    // All black, made without a picture to copy from.
    [[nodiscard]] static std::unique_ptr<DibBitmap> createBlank(Size size, bool monochrome);

    [[nodiscard]] Size size() const override { return size_; }
    [[nodiscard]] bool isMonochrome() const override { return monochrome_; }
    [[nodiscard]] Image pixels() const override;
    bool setPixels(const Image& image) override;
    bool setMaskOf(const Image& image, Colour key) override;

    [[nodiscard]] HBITMAP handle() const { return bitmap_.get(); }

  private:
    DibBitmap(Size size, bool monochrome) : size_(size), monochrome_(monochrome) {}
    // Writes the pixels of `image` (the bitmap's size), each through `colour`.
    template <typename Convert>
    bool write(const Image& image, Convert colour);

    Size size_;
    bool monochrome_;
    GdiObject<HBITMAP> bitmap_;
    void* bits_ = nullptr;  // colour bitmaps: the section's pixels
};

// Fonts made once per distinct request, alive as long as the cache.
class FontCache {
  public:
    [[nodiscard]] HFONT fontFor(const FontSpec& spec);

  private:
    std::vector<std::pair<FontSpec, GdiObject<HFONT>>> fonts_;
};

[[nodiscard]] FontCache& fontCache();

class GdiSurface : public DrawSurface {
  public:
    // A memory context with nothing selected.
    GdiSurface();
    // The paint of a window (BeginPaint, ended on destruction).
    explicit GdiSurface(HWND paintWindow);
    // A context the system handed over for one message; not released here.
    GdiSurface(HDC borrowed, Size size);
    ~GdiSurface() override;
    GdiSurface(const GdiSurface&) = delete;
    GdiSurface& operator=(const GdiSurface&) = delete;

    [[nodiscard]] HDC dc() const { return dc_; }

    [[nodiscard]] Size size() const override;
    CBitmap* selectBitmap(CBitmap* bitmap) override;
    [[nodiscard]] CBitmap* selectedBitmap() const override { return bitmap_; }

    Colour setBkColour(Colour c) override;
    Colour setTextColour(Colour c) override;
    BkMode setBkMode(BkMode mode) override;
    StretchMode setStretchMode(StretchMode mode) override;
    void setFont(const FontSpec& font) override;
    [[nodiscard]] Colour bkColour() const override;
    [[nodiscard]] Colour textColour() const override;

    void bitBlt(const WindowRect& dest, const DrawSurface& source, Point from,
                RasterOp rop) override;
    void stretchBlt(const WindowRect& dest, const DrawSurface& source, const WindowRect& from,
                    RasterOp rop) override;
    void fillSolidRect(const WindowRect& rect, Colour colour) override;
    void textOut(Point at, std::string_view text) override;
    int drawText(std::string_view text, const WindowRect& rect, unsigned format) override;
    void drawIcon(Point at, int iconId) override;
    void drawTransparent(const WindowRect& dest, CBitmap& picture) override;

  private:
    enum class Kind { Memory, Paint, Borrowed };

    Kind kind_;
    HWND window_ = nullptr;
    PAINTSTRUCT paint_{};
    HDC dc_ = nullptr;
    Size borrowedSize_;
    CBitmap* bitmap_ = nullptr;
    HGDIOBJ originalBitmap_ = nullptr;
    HGDIOBJ originalFont_ = nullptr;
    StretchMode stretchMode_ = StretchMode::DeleteScans;
};

}  // namespace ardwyn::win32ui
