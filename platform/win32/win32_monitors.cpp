// The monitors of the real desktop: the virtual screen that holds them all,
// and the monitor a window shows on with its scale.

#include <windows.h>

#include "platform/win32/win32_handles.h"
#include "platform/win32/win32_platform.h"

namespace ardwyn {

using win32::toHwnd;
using win32::WindowDc;

namespace {

// The scale library, loaded on the first question and kept until the
// process ends: the question is asked on every pass.
class LoadedLibrary {
  public:
    explicit LoadedLibrary(const wchar_t* name) : module_(LoadLibraryW(name)) {}
    ~LoadedLibrary() {
        if (module_ != nullptr) FreeLibrary(module_);
    }
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;
    [[nodiscard]] FARPROC find(const char* name) const {
        return module_ == nullptr ? nullptr : GetProcAddress(module_, name);
    }

  private:
    HMODULE module_;
};

// The effective dpi of one monitor where the system keeps one per monitor;
// elsewhere the screen's logical dpi, which is then every monitor's.
std::int32_t monitorDpi(HMONITOR monitor) {
    using GetDpiForMonitorCall = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
    static const LoadedLibrary shcore(L"shcore.dll");
    // The cast goes through a plain function pointer type: the library
    // hands out untyped entry points.
    if (const auto call = reinterpret_cast<GetDpiForMonitorCall>(
            reinterpret_cast<void (*)()>(shcore.find("GetDpiForMonitor")))) {
        UINT x = 0;
        UINT y = 0;
        constexpr int kEffectiveDpi = 0;
        if (SUCCEEDED(call(monitor, kEffectiveDpi, &x, &y)) && x > 0)
            return static_cast<std::int32_t>(x);
    }
    WindowDc screen(GetDesktopWindow());
    if (!screen) return kUnscaledDpi;
    return GetDeviceCaps(screen.get(), LOGPIXELSX);
}

WindowRect toWindowRect(const RECT& r) {
    return {r.left, r.top, r.right, r.bottom};
}

}  // namespace

WindowRect Win32Platform::virtualScreen() const {
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    return {left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN),
            top + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

MonitorInfo Win32Platform::monitorOf(WindowId window) const {
    HMONITOR monitor = window == kNoWindow
                           ? MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY)
                           : MonitorFromWindow(toHwnd(window), MONITOR_DEFAULTTONEAREST);
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    if (monitor == nullptr || GetMonitorInfoW(monitor, &info) == FALSE) {
        const WindowRect screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
        return {screen, screen, screenDpi().width, true};
    }
    return {toWindowRect(info.rcMonitor), toWindowRect(info.rcWork), monitorDpi(monitor),
            (info.dwFlags & MONITORINFOF_PRIMARY) != 0};
}

}  // namespace ardwyn
