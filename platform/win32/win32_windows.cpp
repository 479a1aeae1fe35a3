// Window enumeration and queries on the real desktop.

#include <windows.h>

#include "platform/win32/win32_handles.h"
#include "platform/win32/win32_platform.h"

namespace ardwyn {

using win32::toHwnd;
using win32::toWindowId;

namespace {

BOOL CALLBACK collectWindow(HWND hwnd, LPARAM list) {
    reinterpret_cast<std::vector<WindowId>*>(list)->push_back(toWindowId(hwnd));
    return TRUE;
}

// Reads a class name or title through a buffer of maxChars characters plus
// the terminator; the call reports how many characters it copied.
template <typename Read>
std::string readText(std::size_t maxChars, Read read) {
    // The calls take an int count; longer limits are cut to what they can express.
    constexpr std::size_t kLargest = 0x7FFFFFFE;
    const std::size_t limit = maxChars < kLargest ? maxChars : kLargest;
    if (limit == 0) return {};
    std::string text(limit + 1, '\0');
    const int copied = read(text.data(), static_cast<int>(limit + 1));
    text.resize(copied > 0 ? static_cast<std::size_t>(copied) : 0);
    return text;
}

}  // namespace

std::vector<WindowId> Win32Platform::topLevelWindows() const {
    std::vector<WindowId> windows;
    EnumWindows(collectWindow, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

std::vector<WindowId> Win32Platform::descendants(WindowId window) const {
    std::vector<WindowId> windows;
    // Enumerating the children of the null window would list every top-level window.
    if (window == kNoWindow) return windows;
    EnumChildWindows(toHwnd(window), collectWindow, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

std::string Win32Platform::className(WindowId window, std::size_t maxChars) const {
    return readText(maxChars, [window](char* buffer, int size) {
        return GetClassNameA(toHwnd(window), buffer, size);
    });
}

std::string Win32Platform::windowText(WindowId window, std::size_t maxChars) const {
    return readText(maxChars, [window](char* buffer, int size) {
        return GetWindowTextA(toHwnd(window), buffer, size);
    });
}

bool Win32Platform::isWindow(WindowId window) const {
    return window != kNoWindow && IsWindow(toHwnd(window)) != FALSE;
}

bool Win32Platform::isVisible(WindowId window) const {
    return IsWindowVisible(toHwnd(window)) != FALSE;
}

bool Win32Platform::isMinimised(WindowId window) const {
    const LONG style = GetWindowLongA(toHwnd(window), GWL_STYLE);
    return (static_cast<DWORD>(style) & WS_MINIMIZE) != 0;
}

Rect Win32Platform::windowRect(WindowId window) const {
    RECT r{};
    if (window == kNoWindow || GetWindowRect(toHwnd(window), &r) == FALSE) return {};
    return {r.left, r.top, r.right, r.bottom};
}

WindowId Win32Platform::desktopWindow() const {
    return toWindowId(GetDesktopWindow());
}

WindowId Win32Platform::windowFromPoint(Point screenPoint) const {
    return toWindowId(WindowFromPoint(POINT{screenPoint.x, screenPoint.y}));
}

WindowId Win32Platform::parentOrOwner(WindowId window) const {
    // The parent of a child window, the owner of an owned pop-up; none for
    // any other top-level window.
    return toWindowId(GetParent(toHwnd(window)));
}

WindowId Win32Platform::foregroundWindow() const {
    return toWindowId(GetForegroundWindow());
}

bool Win32Platform::setForegroundWindow(WindowId window) {
    return window != kNoWindow && SetForegroundWindow(toHwnd(window)) != FALSE;
}

bool Win32Platform::resizeWindow(WindowId window, std::int32_t width, std::int32_t height) {
    if (window == kNoWindow || width < 0 || height < 0) return false;
    constexpr UINT kSizeOnly = SWP_NOMOVE | SWP_NOZORDER | SWP_NOOWNERZORDER | SWP_NOACTIVATE;
    return SetWindowPos(toHwnd(window), nullptr, 0, 0, width, height, kSizeOnly) != FALSE;
}

}  // namespace ardwyn
