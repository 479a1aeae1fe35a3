// Reading the screen through its drawing context, and its resolution.

#include <windows.h>

#include <algorithm>
#include <cstring>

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

// A 32-bit top-down DIB section: pixels reachable in memory, rows without padding.
struct Dib {
    GdiObject<HBITMAP> bitmap;
    const std::uint32_t* pixels = nullptr;
};

bool createDib(Dib& dib, HDC dc, std::int32_t width, std::int32_t height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // negative: row 0 at the top
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap == nullptr || bits == nullptr) {
        if (bitmap != nullptr) DeleteObject(bitmap);
        return false;
    }
    dib.bitmap.reset(bitmap);
    dib.pixels = static_cast<const std::uint32_t*>(bits);
    return true;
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
    Image image(w, h, colours::black, screenBits <= 8 ? screenBits : 24);

    // Only the part on the screen is copied; the rest stays black.
    // The whole virtual screen (every monitor), right and bottom exclusive.
    const WindowRect bounds = virtualScreen();
    const std::int64_t left = std::max<std::int64_t>(inclusive.left, bounds.left);
    const std::int64_t top = std::max<std::int64_t>(inclusive.top, bounds.top);
    const std::int64_t right =
        std::min<std::int64_t>(std::int64_t{inclusive.right} + 1, bounds.right);
    const std::int64_t bottom =
        std::min<std::int64_t>(std::int64_t{inclusive.bottom} + 1, bounds.bottom);
    if (left >= right || top >= bottom) return image;

    MemoryDc memory(screen.get());
    if (!memory) return image;
    Dib dib;
    if (!createDib(dib, screen.get(), w, h)) return image;
    {
        Selection selected(memory.get(), dib.bitmap.get());
        if (!selected) return image;
        const int destX = static_cast<int>(left - inclusive.left);
        const int destY = static_cast<int>(top - inclusive.top);
        if (BitBlt(memory.get(), destX, destY, static_cast<int>(right - left),
                   static_cast<int>(bottom - top), screen.get(), static_cast<int>(left),
                   static_cast<int>(top), SRCCOPY) == FALSE)
            return image;
        GdiFlush();
    }
    // DIB pixels are 0x00RRGGBB; colours are 0x00BBGGRR.
    for (std::int32_t y = 0; y < h; ++y) {
        const std::uint32_t* row =
            dib.pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
        Colour* out = image.scanline(y);
        for (std::int32_t x = 0; x < w; ++x) {
            const std::uint32_t p = row[x];
            out[x] =
                Colour::fromRgb(static_cast<std::uint8_t>(p >> 16),
                                static_cast<std::uint8_t>(p >> 8), static_cast<std::uint8_t>(p));
        }
    }
    return image;
}

Size Win32Platform::screenDpi() const {
    WindowDc screen(GetDesktopWindow());
    if (!screen) return {96, 96};
    return {GetDeviceCaps(screen.get(), LOGPIXELSX), GetDeviceCaps(screen.get(), LOGPIXELSY)};
}

}  // namespace ardwyn
