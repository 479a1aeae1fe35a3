// Reading the screen through its drawing context, and its resolution.

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <memory>

#include "platform/win32/win32_handles.h"
#include "platform/win32/win32_platform.h"

namespace ardwyn {

using win32::GdiObject;
using win32::MemoryDc;
using win32::Selection;
using win32::WindowDc;

namespace {

// No screen is larger; a bigger request can only be a fault upstream and is
// answered with an empty picture instead of a huge allocation.
constexpr std::int64_t kMaxSide = 32767;
constexpr std::int64_t kMaxPixels = std::int64_t{1} << 28;

// A 32-bit top-down DIB section whose pixels are laid out as colours are
// (0x00BBGGRR: red in the low byte), so the picture reads them in place: no
// copy per capture. Rows have no padding at 32 bits. The section goes when
// the last picture over it does.
static_assert(sizeof(Colour) == sizeof(std::uint32_t));
struct ColourDib {
    GdiObject<HBITMAP> bitmap;
    Colour* pixels = nullptr;
};

std::shared_ptr<ColourDib> createColourDib(HDC dc, std::int32_t width, std::int32_t height) {
    struct {
        BITMAPINFOHEADER header;
        DWORD masks[3];  // red, green, blue
    } info{};
    info.header.biSize = sizeof(BITMAPINFOHEADER);
    info.header.biWidth = width;
    info.header.biHeight = -height;  // negative: row 0 at the top
    info.header.biPlanes = 1;
    info.header.biBitCount = 32;
    info.header.biCompression = BI_BITFIELDS;
    info.masks[0] = 0x0000FF;
    info.masks[1] = 0x00FF00;
    info.masks[2] = 0xFF0000;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc, reinterpret_cast<const BITMAPINFO*>(&info),
                                      DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap == nullptr || bits == nullptr) {
        if (bitmap != nullptr) DeleteObject(bitmap);
        return nullptr;
    }
    auto dib = std::make_shared<ColourDib>();
    dib->bitmap.reset(bitmap);
    dib->pixels = static_cast<Colour*>(bits);
    return dib;
}

}  // namespace

Image Win32Platform::captureScreen(const Rect& inclusive) const {
    const std::int64_t width = std::int64_t{inclusive.right} - inclusive.left + 1;
    const std::int64_t height = std::int64_t{inclusive.bottom} - inclusive.top + 1;
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide ||
        width * height > kMaxPixels)
        return Image();
    const auto w = static_cast<std::int32_t>(width);
    const auto h = static_cast<std::int32_t>(height);

    HWND desktop = GetDesktopWindow();
    WindowDc screen(desktop);
    if (!screen) return Image();
    const int screenBits =
        GetDeviceCaps(screen.get(), BITSPIXEL) * GetDeviceCaps(screen.get(), PLANES);
    // The pixels are handed out as 24-bit colours; only a palettised
    // screen's depth matters to the searches.
    const int bits = screenBits <= 8 ? screenBits : 24;

    // The section starts black (zeroed); only the part on the screen is
    // copied into it. The whole virtual screen (every monitor), right and
    // bottom exclusive.
    const std::shared_ptr<ColourDib> dib = createColourDib(screen.get(), w, h);
    if (dib == nullptr) return Image(w, h, colours::black, bits);
    const WindowRect bounds = virtualScreen();
    const std::int64_t left = std::max<std::int64_t>(inclusive.left, bounds.left);
    const std::int64_t top = std::max<std::int64_t>(inclusive.top, bounds.top);
    const std::int64_t right =
        std::min<std::int64_t>(std::int64_t{inclusive.right} + 1, bounds.right);
    const std::int64_t bottom =
        std::min<std::int64_t>(std::int64_t{inclusive.bottom} + 1, bounds.bottom);
    if (left < right && top < bottom) {
        MemoryDc memory(screen.get());
        if (!memory) return Image(w, h, colours::black, bits);
        Selection selected(memory.get(), dib->bitmap.get());
        if (!selected) return Image(w, h, colours::black, bits);
        const int destX = static_cast<int>(left - inclusive.left);
        const int destY = static_cast<int>(top - inclusive.top);
        if (BitBlt(memory.get(), destX, destY, static_cast<int>(right - left),
                   static_cast<int>(bottom - top), screen.get(), static_cast<int>(left),
                   static_cast<int>(top), SRCCOPY) == FALSE)
            return Image(w, h, colours::black, bits);
        GdiFlush();
        // The byte above blue is no colour; a driver may leave it set.
        Colour* const p = dib->pixels;
        const std::size_t count = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
        for (std::size_t i = 0; i < count; ++i) p[i] = Colour::fromPacked(p[i].packed());
    }
    Colour* const pixels = dib->pixels;
    return Image::lent(w, h, bits, dib, pixels);
}

Size Win32Platform::screenDpi() const {
    WindowDc screen(GetDesktopWindow());
    if (!screen) return {96, 96};
    return {GetDeviceCaps(screen.get(), LOGPIXELSX), GetDeviceCaps(screen.get(), LOGPIXELSY)};
}

}  // namespace ardwyn
