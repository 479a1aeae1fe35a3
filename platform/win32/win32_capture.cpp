// Reading the screen through its drawing context, and its resolution.

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

#include "platform/win32/win32_handles.h"
#include "platform/win32/win32_platform.h"

namespace ardwyn {

using win32::GdiObject;
using win32::MemoryDc;
using win32::Selection;
using win32::WindowDc;

// A 32-bit top-down DIB section whose pixels are laid out as colours are
// (0x00BBGGRR: red in the low byte), so the picture reads them in place: no
// copy per capture. Rows have no padding at 32 bits. The section goes when
// the last picture over it does and the platform no longer keeps it.
struct CaptureSection {
    GdiObject<HBITMAP> bitmap;
    Colour* pixels = nullptr;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

namespace {

static_assert(sizeof(Colour) == sizeof(std::uint32_t));

// No screen is larger; a bigger request can only be a fault upstream and is
// answered with an empty picture instead of a huge allocation.
constexpr std::int64_t kMaxSide = 32767;
constexpr std::int64_t kMaxPixels = std::int64_t{1} << 28;
// Smaller sections are made anew for each capture: only a window's picture,
// taken on every pass, is worth keeping from one capture to the next.
constexpr std::int64_t kSmallestKeptPixels = std::int64_t{256} * 256;

std::shared_ptr<CaptureSection> createSection(HDC dc, std::int32_t width, std::int32_t height) {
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
    auto section = std::make_shared<CaptureSection>();
    section->bitmap.reset(bitmap);
    section->pixels = static_cast<Colour*>(bits);
    section->width = width;
    section->height = height;
    return section;
}

// A section for a capture of this size: the kept one when nothing reads it
// any more, otherwise a new one, kept in its place when large enough.
// `blank` tells whether it is all black (a new section starts zeroed).
std::shared_ptr<CaptureSection> sectionFor(std::mutex& mutex, std::shared_ptr<CaptureSection>& kept,
                                           HDC dc, std::int32_t width, std::int32_t height,
                                           bool& blank) {
    const bool keep = std::int64_t{width} * height >= kSmallestKeptPixels;
    if (keep) {
        const std::lock_guard<std::mutex> lock(mutex);
        // Only the slot ever hands the section out, so once its reference
        // is the last one no other can appear while this capture fills it.
        if (kept != nullptr && kept->width == width && kept->height == height &&
            kept.use_count() == 1) {
            // Whatever the last reader did with the pixels happened before
            // its reference went.
            std::atomic_thread_fence(std::memory_order_acquire);
            blank = false;
            return kept;
        }
    }
    std::shared_ptr<CaptureSection> section = createSection(dc, width, height);
    blank = true;
    if (section != nullptr && keep) {
        const std::lock_guard<std::mutex> lock(mutex);
        kept = section;
    }
    return section;
}

// Blacks out the section but the block of `area` pixels at `at`, where the
// screen is copied to (`area` empty: none of it is).
void clearAround(CaptureSection& section, Point at, Size area) {
    const auto width = static_cast<std::size_t>(section.width);
    const auto fill = [&](std::int32_t x, std::int32_t y, std::int32_t count) {
        if (count <= 0) return;
        std::fill_n(
            section.pixels + static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x),
            static_cast<std::size_t>(count), colours::black);
    };
    const bool none = area.width <= 0 || area.height <= 0;
    for (std::int32_t y = 0; y < section.height; ++y) {
        if (none || y < at.y || y >= at.y + area.height) {
            fill(0, y, section.width);
        } else {
            fill(0, y, at.x);
            fill(at.x + area.width, y, section.width - at.x - area.width);
        }
    }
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

    // Only the part on the screen is copied; the rest is black. The whole
    // virtual screen (every monitor), right and bottom exclusive.
    const WindowRect bounds = virtualScreen();
    const std::int64_t left = std::max<std::int64_t>(inclusive.left, bounds.left);
    const std::int64_t top = std::max<std::int64_t>(inclusive.top, bounds.top);
    const std::int64_t right =
        std::min<std::int64_t>(std::int64_t{inclusive.right} + 1, bounds.right);
    const std::int64_t bottom =
        std::min<std::int64_t>(std::int64_t{inclusive.bottom} + 1, bounds.bottom);
    const bool onScreen = left < right && top < bottom;
    const Point at = onScreen ? Point{static_cast<std::int32_t>(left - inclusive.left),
                                      static_cast<std::int32_t>(top - inclusive.top)}
                              : Point{0, 0};
    const Size area = onScreen ? Size{static_cast<std::int32_t>(right - left),
                                      static_cast<std::int32_t>(bottom - top)}
                               : Size{0, 0};

    bool blank = true;
    const std::shared_ptr<CaptureSection> section =
        sectionFor(keptMutex_, kept_, screen.get(), w, h, blank);
    if (section == nullptr) return Image(w, h, colours::black, bits);
    if (!blank) clearAround(*section, at, area);
    if (onScreen) {
        MemoryDc memory(screen.get());
        if (!memory) return Image(w, h, colours::black, bits);
        Selection selected(memory.get(), section->bitmap.get());
        if (!selected) return Image(w, h, colours::black, bits);
        // One copy of the whole area: the picture is one moment of the screen. A copy
        // in bands of rows would need less memory for a moment (Wine copies the area
        // through a buffer of its size), but a page that repaints between two bands
        // would be read as a mix of two moments.
        if (BitBlt(memory.get(), at.x, at.y, area.width, area.height, screen.get(),
                   static_cast<int>(left), static_cast<int>(top), SRCCOPY) == FALSE)
            return Image(w, h, colours::black, bits);
        GdiFlush();
        // The byte above blue is no colour; a driver may leave it set.
        Colour* const p = section->pixels;
        const std::size_t count = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
        for (std::size_t i = 0; i < count; ++i) p[i] = Colour::fromPacked(p[i].packed());
    }
    Colour* const pixels = section->pixels;
    return Image::lent(w, h, bits, section, pixels);
}

Size Win32Platform::screenDpi() const {
    WindowDc screen(GetDesktopWindow());
    if (!screen) return {96, 96};
    return {GetDeviceCaps(screen.get(), LOGPIXELSX), GetDeviceCaps(screen.get(), LOGPIXELSY)};
}

}  // namespace ardwyn
