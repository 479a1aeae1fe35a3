#include "real_windows.h"

#include <set>

namespace ardwyn::test {

namespace {

// Registers a window class of this name once per process.
void registerClass(const std::string& name) {
    static std::set<std::string> registered;
    if (registered.count(name) != 0) return;
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = name.c_str();
    RegisterClassExA(&wc);
    registered.insert(name);
}

COLORREF toColorRef(Colour c) {
    return RGB(c.red(), c.green(), c.blue());
}

}  // namespace

RealWindow::RealWindow(const RealWindowSpec& spec) {
    registerClass(spec.className);
    brush_ = CreateSolidBrush(toColorRef(spec.fill));
    DWORD style = WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    DWORD exStyle = 0;
    HWND parent = nullptr;
    if (spec.parent != kNoWindow) {
        style |= WS_CHILD;
        parent = reinterpret_cast<HWND>(spec.parent);
    } else {
        style |= spec.popup ? WS_POPUP : WS_OVERLAPPED;
        parent = reinterpret_cast<HWND>(spec.owner);
        exStyle |= spec.topMost ? WS_EX_TOPMOST : 0;
    }
    hwnd_ = CreateWindowExA(exStyle, spec.className.c_str(), spec.title.c_str(), style,
                            spec.rect.left, spec.rect.top, spec.rect.width(), spec.rect.height(),
                            parent, nullptr, GetModuleHandleA(nullptr), nullptr);
    if (hwnd_ == nullptr) return;
    SetWindowLongPtrA(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrA(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&RealWindow::procedure));
    // An overlapped window gets a caption by default; the tests want the exact outer size.
    SetWindowPos(hwnd_, nullptr, spec.rect.left, spec.rect.top, spec.rect.width(),
                 spec.rect.height(), SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    if (spec.visible) {
        ShowWindow(hwnd_, SW_SHOWNOACTIVATE);
        UpdateWindow(hwnd_);
    }
}

RealWindow::~RealWindow() {
    destroy();
    if (brush_ != nullptr) DeleteObject(brush_);
}

void RealWindow::destroy() {
    if (hwnd_ == nullptr) return;
    SetWindowLongPtrA(hwnd_, GWLP_USERDATA, 0);
    DestroyWindow(hwnd_);
    hwnd_ = nullptr;
}

LRESULT CALLBACK RealWindow::procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<RealWindow*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    if (self == nullptr) return DefWindowProcA(hwnd, message, wParam, lParam);
    const Point client{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    switch (message) {
        case WM_ERASEBKGND: {
            RECT r;
            GetClientRect(hwnd, &r);
            FillRect(reinterpret_cast<HDC>(wParam), &r, self->brush_);
            return 1;
        }
        case WM_PAINT: {
            PAINTSTRUCT ps;
            BeginPaint(hwnd, &ps);
            FillRect(ps.hdc, &ps.rcPaint, self->brush_);
            EndPaint(hwnd, &ps);
            return 0;
        }
        case WM_SIZE:
            if (self->onSize_) self->onSize_({LOWORD(lParam), HIWORD(lParam)});
            return 0;
        case WM_LBUTTONDOWN:
            self->buttons_.push_back({ButtonMessage::LeftDown, client});
            return 0;
        case WM_LBUTTONUP:
            self->buttons_.push_back({ButtonMessage::LeftUp, client});
            return 0;
        case WM_RBUTTONDOWN:
            self->buttons_.push_back({ButtonMessage::RightDown, client});
            return 0;
        case WM_RBUTTONUP:
            self->buttons_.push_back({ButtonMessage::RightUp, client});
            return 0;
        default:
            return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

bool underWine() {
    const HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

void pumpMessages(std::uint32_t ms) {
    const DWORD start = GetTickCount();
    do {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        Sleep(1);
    } while (GetTickCount() - start < ms);
}

}  // namespace ardwyn::test
