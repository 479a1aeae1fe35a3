#include "framework/win32/gdi_surface.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "framework/dib_pixels.h"
#include "framework/gdi.h"
#include "framework/masked_copy.h"

namespace ardwyn::win32ui {

namespace {

[[nodiscard]] COLORREF toColorRef(Colour c) {
    return static_cast<COLORREF>(c.packed());  // both 0x00BBGGRR
}
[[nodiscard]] Colour fromColorRef(COLORREF c) {
    return Colour::fromPacked(static_cast<std::uint32_t>(c));
}

[[nodiscard]] DWORD toRop(RasterOp rop) {
    switch (rop) {
        case RasterOp::Copy:
            return SRCCOPY;
        case RasterOp::And:
            return SRCAND;
        case RasterOp::Xor:
            return SRCINVERT;
        case RasterOp::Or:
            return SRCPAINT;
    }
    return SRCCOPY;
}

[[nodiscard]] RECT toRect(const WindowRect& r) {
    return RECT{r.left, r.top, r.right, r.bottom};
}

// A BITMAPINFO for a top-down 32-bit picture.
[[nodiscard]] BITMAPINFO colourInfo(Size size) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = size.width;
    info.bmiHeader.biHeight = -size.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

}  // namespace

// --- DibBitmap -----------------------------------------------------------------

std::unique_ptr<DibBitmap> DibBitmap::create(const Image& pixels, bool monochrome) {
    std::unique_ptr<DibBitmap> bitmap = createBlank(pixels.size(), monochrome);
    if (bitmap == nullptr || !bitmap->setPixels(pixels)) return nullptr;
    return bitmap;
}

std::unique_ptr<DibBitmap> DibBitmap::createBlank(Size size, bool monochrome) {
    if (size.width <= 0 || size.height <= 0) return nullptr;
    std::unique_ptr<DibBitmap> bitmap(new DibBitmap(size, monochrome));
    if (monochrome) {
        // Rows of whole 16-bit words; zero bits are black. A one-bit picture
        // is a thirty-second of a colour one of its size.
        const std::size_t rowBytes = (static_cast<std::size_t>(size.width) + 15) / 16 * 2;
        const std::vector<std::uint8_t> black(rowBytes * static_cast<std::size_t>(size.height));
        bitmap->bitmap_.reset(CreateBitmap(size.width, size.height, 1, 1, black.data()));
    } else {
        // A new section starts zeroed: black.
        const BITMAPINFO info = colourInfo(size);
        ScreenDc screen;
        bitmap->bitmap_.reset(
            CreateDIBSection(screen.get(), &info, DIB_RGB_COLORS, &bitmap->bits_, nullptr, 0));
    }
    if (!bitmap->bitmap_) return nullptr;
    return bitmap;
}

Image DibBitmap::pixels() const {
    Image out(size_.width, size_.height);
    const auto count =
        static_cast<std::size_t>(size_.width) * static_cast<std::size_t>(size_.height);
    std::vector<std::uint32_t> words(count);
    if (bits_ != nullptr) {
        GdiFlush();
        std::memcpy(words.data(), bits_, count * sizeof(std::uint32_t));
    } else {
        BITMAPINFO info = colourInfo(size_);
        ScreenDc screen;
        if (GetDIBits(screen.get(), bitmap_.get(), 0, static_cast<UINT>(size_.height), words.data(),
                      &info, DIB_RGB_COLORS) == 0)
            return out;
    }
    for (int y = 0; y < size_.height; ++y) {
        Colour* row = out.scanline(y);
        for (int x = 0; x < size_.width; ++x)
            row[x] = fromDibPixel(words[static_cast<std::size_t>(y) * size_.width + x]);
    }
    return out;
}

bool DibBitmap::setPixels(const Image& image) {
    return write(image, [](Colour c) { return c; });
}

bool DibBitmap::setMaskOf(const Image& image, Colour key) {
    return write(image, [key](Colour c) { return c == key ? colours::white : colours::black; });
}

template <typename Convert>
bool DibBitmap::write(const Image& image, Convert colour) {
    if (image.size() != size_) return false;
    const auto width = static_cast<std::size_t>(size_.width);
    const auto convert = [&](int y, std::uint32_t* out) {
        const Colour* row = image.scanline(y);
        for (std::size_t x = 0; x < width; ++x) {
            Colour c = colour(row[x]);
            if (monochrome_) c = c == colours::black ? colours::black : colours::white;
            out[x] = toDibPixel(c);
        }
    };
    // Straight into the section's memory; a bitmap without one takes the
    // rows one at a time, so no whole-picture buffer is made either way.
    if (bits_ != nullptr) {
        GdiFlush();
        auto* words = static_cast<std::uint32_t*>(bits_);
        for (int y = 0; y < size_.height; ++y)
            convert(y, words + static_cast<std::size_t>(y) * width);
        return true;
    }
    std::vector<std::uint32_t> row(width);
    BITMAPINFO info = colourInfo(size_);
    // Bottom-up: scan line 0 is the bitmap's bottom row.
    info.bmiHeader.biHeight = size_.height;
    ScreenDc screen;
    for (int y = 0; y < size_.height; ++y) {
        convert(y, row.data());
        if (SetDIBits(screen.get(), bitmap_.get(), static_cast<UINT>(size_.height - 1 - y), 1,
                      row.data(), &info, DIB_RGB_COLORS) == 0)
            return false;
    }
    return true;
}

// --- Fonts -----------------------------------------------------------------------

HFONT FontCache::fontFor(const FontSpec& spec) {
    for (const auto& [known, font] : fonts_) {
        if (known == spec) return font.get();
    }
    LOGFONTA lf{};
    lf.lfHeight = spec.height;
    lf.lfWidth = spec.width;
    lf.lfEscapement = spec.escapement;
    lf.lfOrientation = spec.orientation;
    lf.lfWeight = spec.weight;
    lf.lfItalic = spec.italic ? 1 : 0;
    lf.lfUnderline = spec.underline ? 1 : 0;
    lf.lfStrikeOut = spec.strikeOut ? 1 : 0;
    lf.lfCharSet = static_cast<BYTE>(spec.charset);
    lf.lfOutPrecision = static_cast<BYTE>(spec.outPrecision);
    lf.lfClipPrecision = static_cast<BYTE>(spec.clipPrecision);
    lf.lfQuality = static_cast<BYTE>(spec.quality);
    lf.lfPitchAndFamily = static_cast<BYTE>(spec.pitchAndFamily);
    const std::size_t n = std::min(spec.faceName.size(), sizeof(lf.lfFaceName) - 1);
    std::memcpy(lf.lfFaceName, spec.faceName.data(), n);
    GdiObject<HFONT> font(CreateFontIndirectA(&lf));
    if (!font) return nullptr;
    const HFONT handle = font.get();
    fonts_.emplace_back(spec, std::move(font));
    return handle;
}

FontCache& fontCache() {
    static FontCache cache;
    return cache;
}

// --- GdiSurface --------------------------------------------------------------------

GdiSurface::GdiSurface() : kind_(Kind::Memory), dc_(CreateCompatibleDC(nullptr)) {}

GdiSurface::GdiSurface(HWND paintWindow) : kind_(Kind::Paint), window_(paintWindow) {
    dc_ = BeginPaint(paintWindow, &paint_);
}

GdiSurface::GdiSurface(HDC borrowed, Size size)
    : kind_(Kind::Borrowed), dc_(borrowed), borrowedSize_(size) {}

GdiSurface::~GdiSurface() {
    if (dc_ == nullptr) return;
    if (originalFont_ != nullptr) SelectObject(dc_, originalFont_);
    if (originalBitmap_ != nullptr) SelectObject(dc_, originalBitmap_);
    switch (kind_) {
        case Kind::Memory:
            DeleteDC(dc_);
            break;
        case Kind::Paint:
            EndPaint(window_, &paint_);
            break;
        case Kind::Borrowed:
            break;
    }
}

Size GdiSurface::size() const {
    switch (kind_) {
        case Kind::Memory:
            return bitmap_ != nullptr ? bitmap_->size() : Size{1, 1};
        case Kind::Paint: {
            RECT r{};
            GetClientRect(window_, &r);
            return {r.right - r.left, r.bottom - r.top};
        }
        case Kind::Borrowed:
            return borrowedSize_;
    }
    return {};
}

CBitmap* GdiSurface::selectBitmap(CBitmap* bitmap) {
    if (kind_ != Kind::Memory || dc_ == nullptr) return nullptr;
    CBitmap* previous = bitmap_;
    const auto* store = bitmap ? dynamic_cast<const DibBitmap*>(bitmap->store()) : nullptr;
    if (store != nullptr) {
        const HGDIOBJ old = SelectObject(dc_, store->handle());
        if (originalBitmap_ == nullptr) originalBitmap_ = old;
        bitmap_ = bitmap;
    } else {
        if (originalBitmap_ != nullptr) SelectObject(dc_, originalBitmap_);
        originalBitmap_ = nullptr;
        bitmap_ = nullptr;
    }
    return previous;
}

Colour GdiSurface::setBkColour(Colour c) {
    return fromColorRef(SetBkColor(dc_, toColorRef(c)));
}
Colour GdiSurface::setTextColour(Colour c) {
    return fromColorRef(SetTextColor(dc_, toColorRef(c)));
}
Colour GdiSurface::bkColour() const {
    return fromColorRef(GetBkColor(dc_));
}
Colour GdiSurface::textColour() const {
    return fromColorRef(GetTextColor(dc_));
}

BkMode GdiSurface::setBkMode(BkMode mode) {
    const int old = SetBkMode(dc_, mode == BkMode::Transparent ? TRANSPARENT : OPAQUE);
    return old == TRANSPARENT ? BkMode::Transparent : BkMode::Opaque;
}

StretchMode GdiSurface::setStretchMode(StretchMode mode) {
    const StretchMode old = stretchMode_;
    stretchMode_ = mode;
    SetStretchBltMode(dc_, mode == StretchMode::Halftone ? HALFTONE : COLORONCOLOR);
    // Halftone needs the brush origin set again after the mode.
    if (mode == StretchMode::Halftone) SetBrushOrgEx(dc_, 0, 0, nullptr);
    return old;
}

void GdiSurface::setFont(const FontSpec& font) {
    const HFONT handle = fontCache().fontFor(font);
    if (handle == nullptr) return;
    const HGDIOBJ old = SelectObject(dc_, handle);
    if (originalFont_ == nullptr) originalFont_ = old;
}

void GdiSurface::bitBlt(const WindowRect& dest, const DrawSurface& source, Point from,
                        RasterOp rop) {
    const auto* src = dynamic_cast<const GdiSurface*>(&source);
    if (src == nullptr) return;
    BitBlt(dc_, dest.left, dest.top, dest.width(), dest.height(), src->dc_, from.x, from.y,
           toRop(rop));
}

void GdiSurface::stretchBlt(const WindowRect& dest, const DrawSurface& source,
                            const WindowRect& from, RasterOp rop) {
    const auto* src = dynamic_cast<const GdiSurface*>(&source);
    if (src == nullptr) return;
    StretchBlt(dc_, dest.left, dest.top, dest.width(), dest.height(), src->dc_, from.left, from.top,
               from.width(), from.height(), toRop(rop));
}

void GdiSurface::fillSolidRect(const WindowRect& rect, Colour colour) {
    // Like the system's own: the fill leaves its colour as the background colour.
    SetBkColor(dc_, toColorRef(colour));
    const RECT r = toRect(rect);
    ExtTextOutA(dc_, 0, 0, ETO_OPAQUE, &r, nullptr, 0, nullptr);
}

void GdiSurface::textOut(Point at, std::string_view text) {
    TextOutA(dc_, at.x, at.y, text.data(), static_cast<int>(text.size()));
}

int GdiSurface::drawText(std::string_view text, const WindowRect& rect, unsigned format) {
    RECT r = toRect(rect);
    return DrawTextA(dc_, text.data(), static_cast<int>(text.size()), &r, format);
}

void GdiSurface::drawIcon(Point at, int iconId) {
    const HICON icon = LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(iconId));
    if (icon != nullptr) DrawIcon(dc_, at.x, at.y, icon);  // shared icon: not destroyed
}

void GdiSurface::drawTransparent(const WindowRect& dest, CBitmap& picture) {
    CSurfaceDC dc(this);
    drawMasked(dc, dest, picture);
}

}  // namespace ardwyn::win32ui
