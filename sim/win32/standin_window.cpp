#include "sim/win32/standin_window.h"

#include <vector>

namespace ardwyn::sim {

namespace {

constexpr const char* kFrameClass = "Chrome_WidgetWin_1";
constexpr const char* kPageClass = "Chrome_RenderWidgetHostHWND";
constexpr UINT_PTR kClockTimer = 1;
constexpr UINT kClockPeriodMs = 100;

void registerClass(const char* name, WNDPROC procedure) {
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = procedure;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = name;
    RegisterClassExA(&wc);
}

Point pointOf(LPARAM lParam) {
    return {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

template <typename Self>
Self* selfOf(HWND hwnd, UINT message, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<Self*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        return self;
    }
    return reinterpret_cast<Self*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
}

}  // namespace

StandInWindow::StandInWindow(BrowserStandIn& standIn, Point position, const std::string& title)
    : standIn_(standIn) {
    registerClass(kFrameClass, &StandInWindow::frameProc);
    registerClass(kPageClass, &StandInWindow::pageProc);
    const Size size = standIn_.frameSize();
    // A pop-up frame draws its own tab strip and borders, as the browser does.
    frame_ = CreateWindowExA(0, kFrameClass, title.c_str(),
                             WS_POPUP | WS_CLIPCHILDREN | WS_SYSMENU | WS_MINIMIZEBOX, position.x,
                             position.y, size.width, size.height, nullptr, nullptr,
                             GetModuleHandleA(nullptr), this);
    if (frame_ == nullptr) return;
    const WindowRect page = standIn_.pageRect();
    page_ =
        CreateWindowExA(0, kPageClass, "", WS_CHILD | WS_VISIBLE, page.left, page.top, page.width(),
                        page.height(), frame_, nullptr, GetModuleHandleA(nullptr), this);
    followMonitorDpi();
    ShowWindow(frame_, SW_SHOW);
    UpdateWindow(frame_);
    SetForegroundWindow(frame_);
    lastTick_ = GetTickCount();
    SetTimer(frame_, kClockTimer, kClockPeriodMs, nullptr);
}

StandInWindow::~StandInWindow() {
    if (frame_ != nullptr && IsWindow(frame_)) DestroyWindow(frame_);
}

int StandInWindow::run() {
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}

LRESULT CALLBACK StandInWindow::frameProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    StandInWindow* self = selfOf<StandInWindow>(hwnd, message, lParam);
    return self != nullptr ? self->onFrame(hwnd, message, wParam, lParam)
                           : DefWindowProcA(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK StandInWindow::pageProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    StandInWindow* self = selfOf<StandInWindow>(hwnd, message, lParam);
    return self != nullptr ? self->onPage(hwnd, message, wParam, lParam)
                           : DefWindowProcA(hwnd, message, wParam, lParam);
}

bool StandInWindow::onKey(WPARAM key) {
    if ((GetKeyState(VK_CONTROL) & 0x8000) == 0) return false;
    switch (key) {
        case '0':
            standIn_.zoomReset();
            break;
        case VK_OEM_MINUS:
        case VK_SUBTRACT:
            standIn_.zoomOut();
            break;
        case VK_OEM_PLUS:
        case VK_ADD:
            standIn_.zoomIn();
            break;
        default:
            return false;
    }
    refresh();
    return true;
}

void StandInWindow::followMonitorDpi() {
    using GetDpiForWindowCall = UINT(WINAPI*)(HWND);
    // Present where the system keeps a scale per monitor; elsewhere the
    // screen's dpi is every monitor's.
    const auto call = reinterpret_cast<GetDpiForWindowCall>(reinterpret_cast<void (*)()>(
        GetProcAddress(GetModuleHandleA("user32.dll"), "GetDpiForWindow")));
    UINT dpi = call != nullptr ? call(frame_) : 0;
    if (dpi == 0) {
        HDC screen = GetDC(nullptr);
        if (screen != nullptr) {
            dpi = static_cast<UINT>(GetDeviceCaps(screen, LOGPIXELSX));
            ReleaseDC(nullptr, screen);
        }
    }
    if (dpi > 0) standIn_.setMonitorDpi(static_cast<std::int32_t>(dpi));
}

LRESULT StandInWindow::onFrame(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT:
            paint(hwnd, {0, 0});
            return 0;
        case WM_SIZE:
            if (wParam != SIZE_MINIMIZED) {
                RECT r;
                GetWindowRect(hwnd, &r);
                standIn_.resizeFrame({r.right - r.left, r.bottom - r.top});
                placePage();
                InvalidateRect(hwnd, nullptr, FALSE);
            }
            return 0;
        case WM_KEYDOWN:
            if (onKey(wParam)) return 0;
            break;
        case WM_DPICHANGED:
            // Moved to a monitor of another scale: the same outer size (the
            // page follows the scale, not the frame), drawn anew.
            standIn_.setMonitorDpi(LOWORD(wParam));
            refresh();
            return 0;
        case WM_TIMER:
            if (wParam == kClockTimer) {
                onClockTick();
                return 0;
            }
            break;
        case WM_DESTROY:
            KillTimer(hwnd, kClockTimer);
            frame_ = nullptr;
            page_ = nullptr;
            PostQuitMessage(0);
            return 0;
        default:
            break;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

LRESULT StandInWindow::onPage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT: {
            const WindowRect page = standIn_.pageRect();
            paint(hwnd, page.topLeft());
            return 0;
        }
        case WM_LBUTTONDOWN:
            standIn_.press(standIn_.areaToPage(pointOf(lParam)), PressButton::Left);
            refresh();
            return 0;
        case WM_LBUTTONUP:
            standIn_.release(standIn_.areaToPage(pointOf(lParam)), PressButton::Left);
            return 0;
        case WM_RBUTTONDOWN:
            standIn_.press(standIn_.areaToPage(pointOf(lParam)), PressButton::Right);
            return 0;
        case WM_RBUTTONUP:
            standIn_.release(standIn_.areaToPage(pointOf(lParam)), PressButton::Right);
            return 0;
        case WM_KEYDOWN:
            if (onKey(wParam)) return 0;
            break;
        default:
            break;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

void StandInWindow::onClockTick() {
    const DWORD now = GetTickCount();
    const DWORD elapsed = now - lastTick_;  // wraps like the counter
    lastTick_ = now;
    if (standIn_.passTime(elapsed)) refresh();
}

void StandInWindow::placePage() {
    if (page_ == nullptr) return;
    const WindowRect page = standIn_.pageRect();
    MoveWindow(page_, page.left, page.top, page.width(), page.height(), TRUE);
}

void StandInWindow::refresh() {
    if (frame_ == nullptr) return;
    RedrawWindow(frame_, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void StandInWindow::paint(HWND hwnd, Point origin) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    if (dc == nullptr) return;
    const Image pixels = standIn_.framePixels();
    const int width = pixels.width();
    const int height = pixels.height();
    if (width > 0 && height > 0) {
        // Top-down 32-bit rows: 0x00RRGGBB from the 0x00BBGGRR colours.
        std::vector<std::uint32_t> bits(static_cast<std::size_t>(width) *
                                        static_cast<std::size_t>(height));
        for (int y = 0; y < height; ++y) {
            const Colour* row = pixels.scanline(y);
            std::uint32_t* out =
                bits.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
            for (int x = 0; x < width; ++x) {
                out[x] = (std::uint32_t{row[x].red()} << 16) |
                         (std::uint32_t{row[x].green()} << 8) | row[x].blue();
            }
        }
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        // Destination (0, 0) of this window shows frame pixel `origin`.
        SetDIBitsToDevice(dc, -origin.x, -origin.y, static_cast<DWORD>(width),
                          static_cast<DWORD>(height), 0, 0, 0, static_cast<UINT>(height),
                          bits.data(), &info, DIB_RGB_COLORS);
    }
    EndPaint(hwnd, &ps);
}

}  // namespace ardwyn::sim
