#pragma once
// Drawing objects: bitmaps, fonts and drawing contexts. A bitmap keeps its
// pixels in the backend's store (BitmapStore); a context draws through the
// backend's DrawSurface. Every object releases what it holds when destroyed, so an
// early return leaks nothing.

#include <memory>
#include <string_view>

#include "framework/bitmap_store.h"
#include "framework/draw_surface.h"
#include "imaging/image.h"

namespace ardwyn {

class CWnd;

class CBitmap {
  public:
    CBitmap() = default;
    virtual ~CBitmap() = default;
    CBitmap(const CBitmap&) = delete;
    CBitmap& operator=(const CBitmap&) = delete;

    // A built-in interface picture by resource id; false (and empty) when unknown.
    bool LoadBitmap(int resourceId);
    // A picture made at run time; `id` only names it in paint records.
    bool CreateFromImage(const Image& image, int id = 0);
    // Black pixels; bitsPerPixel 1 makes a one-bit bitmap (pixels black or white).
    bool CreateBitmap(int width, int height, int bitsPerPixel = 24);
    void DeleteObject();

    [[nodiscard]] bool isLoaded() const { return store_ != nullptr; }
    [[nodiscard]] Size size() const { return store_ ? store_->size() : Size{}; }
    [[nodiscard]] int resourceId() const { return id_; }
    [[nodiscard]] bool isMonochrome() const { return store_ && store_->isMonochrome(); }
    // A copy of the pixels; empty when nothing is loaded.
    [[nodiscard]] Image pixels() const { return store_ ? store_->pixels() : Image(); }
    // Replaces the pixels of a loaded bitmap with an image of its size.
    bool setPixels(const Image& image) { return store_ && store_->setPixels(image); }
    // Replaces the pixels with the mask of an image of its size: white where
    // the image has the colour `key`, black elsewhere.
    bool setMaskOf(const Image& image, Colour key) {
        return store_ && store_->setMaskOf(image, key);
    }
    // The backend's store, for its drawing surfaces; null when nothing is loaded.
    [[nodiscard]] BitmapStore* store() const { return store_.get(); }

  private:
    bool adopt(const Image& image, bool monochrome, int id);

    std::unique_ptr<BitmapStore> store_;
    int id_ = 0;
};

class CFont {
  public:
    CFont() = default;
    ~CFont() = default;
    CFont(const CFont&) = delete;
    CFont& operator=(const CFont&) = delete;

    bool CreateFont(int height, int width, int escapement, int orientation, int weight, bool italic,
                    bool underline, bool strikeOut, int charset, int outPrecision,
                    int clipPrecision, int quality, int pitchAndFamily, std::string_view faceName);
    bool CreateFontIndirect(const FontSpec& spec);
    void DeleteObject() { created_ = false; }

    [[nodiscard]] bool isCreated() const { return created_; }
    [[nodiscard]] const FontSpec& spec() const { return spec_; }

  private:
    FontSpec spec_;
    bool created_ = false;
};

// A drawing context. Calls on a context without a surface do nothing.
// Rectangles follow the window convention (right, bottom outside).
class CDC {
  public:
    CDC() = default;
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // A memory context; select a bitmap into it before drawing.
    bool CreateCompatibleDC(CDC* reference);
    void DeleteDC();

    CBitmap* SelectObject(CBitmap* bitmap);  // returns the previous bitmap
    CFont* SelectObject(CFont* font);        // returns the previous font (null: default)
    Colour SetBkColor(Colour c);
    Colour SetTextColor(Colour c);
    BkMode SetBkMode(BkMode mode);
    StretchMode SetStretchBltMode(StretchMode mode);

    bool BitBlt(int x, int y, int width, int height, CDC* source, int sx, int sy,
                RasterOp rop = RasterOp::Copy);
    bool StretchBlt(int x, int y, int width, int height, CDC* source, int sx, int sy, int sw,
                    int sh, RasterOp rop = RasterOp::Copy);
    void FillSolidRect(const WindowRect& rect, Colour colour);
    void FillSolidRect(int x, int y, int cx, int cy, Colour colour);
    void TextOut(int x, int y, std::string_view text);
    int DrawText(std::string_view text, const WindowRect& rect, unsigned format);
    void DrawIcon(int x, int y, int iconId);
    // The picture with white transparent, stretched to `dest` when sizes differ.
    void DrawTransparent(const WindowRect& dest, CBitmap& picture);

    [[nodiscard]] DrawSurface* surface() const { return surface_; }
    [[nodiscard]] Size size() const { return surface_ ? surface_->size() : Size{}; }

  protected:
    // Takes ownership of a surface and draws on it.
    void adoptSurface(std::unique_ptr<DrawSurface> surface);
    // Draws on a surface owned elsewhere (null: back to the adopted one).
    void redirect(DrawSurface* surface);
    std::unique_ptr<DrawSurface> releaseSurface();

  private:
    std::unique_ptr<DrawSurface> owned_;
    DrawSurface* surface_ = nullptr;
    CFont* font_ = nullptr;
};

// The context of a window's paint, begun on construction, ended on destruction.
class CPaintDC : public CDC {
  public:
    explicit CPaintDC(CWnd* window);
    ~CPaintDC() override;

    [[nodiscard]] CWnd* window() const { return window_; }

  protected:
    // The window's own surface, also while drawing is redirected.
    [[nodiscard]] DrawSurface* paintSurface() const { return paintSurface_; }

  private:
    CWnd* window_;
    DrawSurface* paintSurface_ = nullptr;
};

// A context over a surface someone else owns: what a backend hands to
// kEraseBkgnd and owner-draw handlers.
class CSurfaceDC : public CDC {
  public:
    explicit CSurfaceDC(DrawSurface* surface) { redirect(surface); }
};

// Selects an object into a context for a scope and puts the previous one back.
template <class Object>
class ScopedSelect {
  public:
    ScopedSelect(CDC& dc, Object* object) : dc_(dc), previous_(dc.SelectObject(object)) {}
    ~ScopedSelect() { dc_.SelectObject(previous_); }
    ScopedSelect(const ScopedSelect&) = delete;
    ScopedSelect& operator=(const ScopedSelect&) = delete;

  private:
    CDC& dc_;
    Object* previous_;
};

}  // namespace ardwyn
