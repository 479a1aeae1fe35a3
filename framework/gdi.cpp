#include "framework/gdi.h"

#include "framework/window_system.h"
#include "framework/wnd.h"
#include "resources/ui/ui_pictures.h"

namespace ardwyn {

// --- CBitmap ---------------------------------------------------------------

bool CBitmap::adopt(const Image& image, bool monochrome, int id) {
    DeleteObject();
    if (image.empty()) return false;
    WindowSystem* system = windowSystem();
    store_ = system ? system->createBitmap(image, monochrome)
                    : std::make_unique<ImageBitmap>(image, monochrome);
    if (store_ == nullptr) return false;
    id_ = id;
    return true;
}

bool CBitmap::LoadBitmap(int resourceId) {
    std::optional<Image> picture = ui::loadUiPicture(resourceId);
    if (!picture) {
        DeleteObject();
        return false;
    }
    return adopt(*picture, false, resourceId);
}

bool CBitmap::CreateFromImage(const Image& image, int id) {
    return adopt(image, false, id);
}

bool CBitmap::CreateBitmap(int width, int height, int bitsPerPixel) {
    if (width <= 0 || height <= 0) {
        DeleteObject();
        return false;
    }
    DeleteObject();
    const bool monochrome = bitsPerPixel == 1;
    WindowSystem* system = windowSystem();
    store_ = system ? system->createBlankBitmap(Size{width, height}, monochrome)
                    : std::make_unique<ImageBitmap>(Image(width, height), monochrome);
    return store_ != nullptr;
}

void CBitmap::DeleteObject() {
    store_.reset();
    id_ = 0;
}

// --- CFont -----------------------------------------------------------------

bool CFont::CreateFont(int height, int width, int escapement, int orientation, int weight,
                       bool italic, bool underline, bool strikeOut, int charset, int outPrecision,
                       int clipPrecision, int quality, int pitchAndFamily,
                       std::string_view faceName) {
    FontSpec s;
    s.height = height;
    s.width = width;
    s.escapement = escapement;
    s.orientation = orientation;
    s.weight = weight;
    s.italic = italic;
    s.underline = underline;
    s.strikeOut = strikeOut;
    s.charset = charset;
    s.outPrecision = outPrecision;
    s.clipPrecision = clipPrecision;
    s.quality = quality;
    s.pitchAndFamily = pitchAndFamily;
    s.faceName = std::string(faceName);
    return CreateFontIndirect(s);
}

bool CFont::CreateFontIndirect(const FontSpec& spec) {
    spec_ = spec;
    created_ = true;
    return true;
}

FontSpec defaultGuiFont() {
    FontSpec s;
    s.height = 16;
    s.weight = 700;
    s.faceName = "System";
    return s;
}

// --- CDC -------------------------------------------------------------------

CDC::~CDC() = default;

bool CDC::CreateCompatibleDC(CDC*) {
    WindowSystem* system = windowSystem();
    if (system == nullptr) return false;
    adoptSurface(system->createMemorySurface());
    return surface_ != nullptr;
}

void CDC::DeleteDC() {
    owned_.reset();
    surface_ = nullptr;
    font_ = nullptr;
}

void CDC::adoptSurface(std::unique_ptr<DrawSurface> surface) {
    owned_ = std::move(surface);
    surface_ = owned_.get();
}

void CDC::redirect(DrawSurface* surface) {
    surface_ = surface ? surface : owned_.get();
}

std::unique_ptr<DrawSurface> CDC::releaseSurface() {
    surface_ = nullptr;
    return std::move(owned_);
}

CBitmap* CDC::SelectObject(CBitmap* bitmap) {
    return surface_ ? surface_->selectBitmap(bitmap) : nullptr;
}

CFont* CDC::SelectObject(CFont* font) {
    CFont* previous = font_;
    font_ = font;
    if (surface_) surface_->setFont(font && font->isCreated() ? font->spec() : defaultGuiFont());
    return previous;
}

Colour CDC::SetBkColor(Colour c) {
    return surface_ ? surface_->setBkColour(c) : Colour{};
}
Colour CDC::SetTextColor(Colour c) {
    return surface_ ? surface_->setTextColour(c) : Colour{};
}
BkMode CDC::SetBkMode(BkMode mode) {
    return surface_ ? surface_->setBkMode(mode) : BkMode::Opaque;
}
StretchMode CDC::SetStretchBltMode(StretchMode mode) {
    return surface_ ? surface_->setStretchMode(mode) : StretchMode::DeleteScans;
}

bool CDC::BitBlt(int x, int y, int width, int height, CDC* source, int sx, int sy, RasterOp rop) {
    if (!surface_ || !source || !source->surface_ || width <= 0 || height <= 0) return false;
    surface_->bitBlt({x, y, x + width, y + height}, *source->surface_, {sx, sy}, rop);
    return true;
}

bool CDC::StretchBlt(int x, int y, int width, int height, CDC* source, int sx, int sy, int sw,
                     int sh, RasterOp rop) {
    if (!surface_ || !source || !source->surface_ || width <= 0 || height <= 0 || sw <= 0 ||
        sh <= 0)
        return false;
    surface_->stretchBlt({x, y, x + width, y + height}, *source->surface_,
                         {sx, sy, sx + sw, sy + sh}, rop);
    return true;
}

void CDC::FillSolidRect(const WindowRect& rect, Colour colour) {
    if (surface_) surface_->fillSolidRect(rect, colour);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, Colour colour) {
    FillSolidRect(WindowRect{x, y, x + cx, y + cy}, colour);
}

void CDC::TextOut(int x, int y, std::string_view text) {
    if (surface_) surface_->textOut({x, y}, text);
}

int CDC::DrawText(std::string_view text, const WindowRect& rect, unsigned format) {
    return surface_ ? surface_->drawText(text, rect, format) : 0;
}

void CDC::DrawIcon(int x, int y, int iconId) {
    if (surface_) surface_->drawIcon({x, y}, iconId);
}

void CDC::DrawTransparent(const WindowRect& dest, CBitmap& picture) {
    if (surface_ && picture.isLoaded() && !dest.empty()) surface_->drawTransparent(dest, picture);
}

// --- CPaintDC --------------------------------------------------------------

CPaintDC::CPaintDC(CWnd* window) : window_(window) {
    WindowSystem* system = windowSystem();
    if (system == nullptr || window == nullptr || window->GetSafeHwnd() == kNoWindow) return;
    adoptSurface(system->beginPaint(window->GetSafeHwnd()));
    paintSurface_ = surface();
}

CPaintDC::~CPaintDC() {
    // Releasing the surface ends the paint.
    releaseSurface().reset();
}

}  // namespace ardwyn
