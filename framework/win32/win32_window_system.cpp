#include "framework/win32/win32_window_system.h"

// windows.h first: the others build on it.
#include <windows.h>
//
#include <commctrl.h>
#include <commdlg.h>
#include <shellapi.h>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "framework/dialog_template_bytes.h"
#include "framework/framework_state.h"
#include "framework/gdi.h"
#include "framework/win32/button_icons.h"
#include "framework/win32/gdi_owners.h"
#include "framework/win32/gdi_surface.h"
#include "framework/win32/window_procedure.h"
#include "framework/wnd.h"

namespace ardwyn {

using win32ui::toHwnd;
using win32ui::toWindowId;
namespace {

[[nodiscard]] HICON loadIcon(int iconId, bool big) {
    const int size = GetSystemMetrics(big ? SM_CXICON : SM_CXSMICON);
    return static_cast<HICON>(LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(iconId),
                                         IMAGE_ICON, size, size, LR_SHARED));
}

template <std::size_t N>
void copyText(char (&out)[N], const std::string& text) {
    const std::size_t n = std::min(text.size(), N - 1);
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
}

}  // namespace

Win32WindowSystem::Win32WindowSystem(Platform& platform)
    : platform_(platform), buttonIcons_(std::make_unique<win32ui::ButtonIcons>()) {
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof(controls);
    controls.dwICC = ICC_BAR_CLASSES | ICC_STANDARD_CLASSES;
    InitCommonControlsEx(&controls);
}

Win32WindowSystem::~Win32WindowSystem() = default;

// --- Windows ---------------------------------------------------------------------

WindowId Win32WindowSystem::createDialog(const ui::DialogTemplate& dialog, WindowId parent) {
    if (!dialog.windowClass.empty()) win32ui::registerDialogClass(dialog.windowClass);
    const std::vector<std::uint16_t> words = dialogTemplateWords(dialog);
    // The system reads the template from a 4-byte aligned buffer.
    std::vector<std::uint32_t> aligned((words.size() + 1) / 2, 0);
    std::memcpy(aligned.data(), words.data(), words.size() * sizeof(std::uint16_t));
    win32ui::setPendingTemplate(&dialog);
    const HWND hwnd = CreateDialogIndirectParamA(GetModuleHandleA(nullptr),
                                                 reinterpret_cast<LPCDLGTEMPLATEA>(aligned.data()),
                                                 toHwnd(parent), &win32ui::frameworkDialogProc, 0);
    win32ui::setPendingTemplate(nullptr);
    if (hwnd == nullptr) {
        frameworkState().creating = nullptr;
        return kNoWindow;
    }
    for (const ui::ControlTemplate& c : dialog.controls) {
        if (c.className == ui::control_class::kTrackbar)
            ticFrequencies_[toWindowId(GetDlgItem(hwnd, c.id))] = 1;
    }
    return toWindowId(hwnd);
}

void Win32WindowSystem::destroyWindow(WindowId window) {
    DestroyWindow(toHwnd(window));
}

bool Win32WindowSystem::isWindow(WindowId window) const {
    return window != kNoWindow && IsWindow(toHwnd(window));
}

WindowId Win32WindowSystem::dialogItem(WindowId dialog, int controlId) const {
    return toWindowId(GetDlgItem(toHwnd(dialog), controlId));
}

int Win32WindowSystem::controlId(WindowId window) const {
    return GetDlgCtrlID(toHwnd(window));
}

WindowId Win32WindowSystem::parent(WindowId window) const {
    const HWND hwnd = toHwnd(window);
    if ((GetWindowLongA(hwnd, GWL_STYLE) & WS_CHILD) == 0) return kNoWindow;
    return toWindowId(GetParent(hwnd));
}

std::vector<WindowId> Win32WindowSystem::children(WindowId window) const {
    std::vector<WindowId> out;
    for (HWND c = GetWindow(toHwnd(window), GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT))
        out.push_back(toWindowId(c));
    return out;
}

std::string Win32WindowSystem::className(WindowId window) const {
    char name[256] = {};
    const int n = GetClassNameA(toHwnd(window), name, sizeof(name));
    return std::string(name, static_cast<std::size_t>(std::max(n, 0)));
}

void Win32WindowSystem::setWindowText(WindowId window, const std::string& text) {
    SetWindowTextA(toHwnd(window), text.c_str());
}

std::string Win32WindowSystem::windowText(WindowId window) const {
    const int length = GetWindowTextLengthA(toHwnd(window));
    if (length <= 0) return {};
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    const int n = GetWindowTextA(toHwnd(window), text.data(), length + 1);
    text.resize(static_cast<std::size_t>(std::clamp(n, 0, length)));
    return text;
}

std::uint32_t Win32WindowSystem::style(WindowId window) const {
    return static_cast<std::uint32_t>(GetWindowLongA(toHwnd(window), GWL_STYLE));
}

void Win32WindowSystem::setStyle(WindowId window, std::uint32_t style) {
    SetWindowLongA(toHwnd(window), GWL_STYLE, static_cast<LONG>(style));
    SetWindowPos(toHwnd(window), nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    InvalidateRect(toHwnd(window), nullptr, TRUE);
}

void Win32WindowSystem::showWindow(WindowId window, ShowCommand command) {
    ShowWindow(toHwnd(window), static_cast<int>(command));
}

bool Win32WindowSystem::isVisible(WindowId window) const {
    return IsWindowVisible(toHwnd(window)) != FALSE;
}

bool Win32WindowSystem::isIconic(WindowId window) const {
    return IsIconic(toHwnd(window)) != FALSE;
}

void Win32WindowSystem::enableWindow(WindowId window, bool enable) {
    EnableWindow(toHwnd(window), enable ? TRUE : FALSE);
}

bool Win32WindowSystem::isEnabled(WindowId window) const {
    return IsWindowEnabled(toHwnd(window)) != FALSE;
}

void Win32WindowSystem::setIcon(WindowId window, int iconId, bool big) {
    const HICON icon = loadIcon(iconId, big);  // shared: released with the module
    SendMessageA(toHwnd(window), WM_SETICON, big ? ICON_BIG : ICON_SMALL,
                 reinterpret_cast<LPARAM>(icon));
}

void Win32WindowSystem::setFont(WindowId window, CFont* font, bool redraw) {
    if (!isWindow(window)) return;
    HFONT handle = nullptr;
    if (font != nullptr && font->isCreated()) handle = win32ui::fontCache().fontFor(font->spec());
    fonts_[window] = font;
    SendMessageA(toHwnd(window), WM_SETFONT, reinterpret_cast<WPARAM>(handle), redraw ? 1 : 0);
}

CFont* Win32WindowSystem::font(WindowId window) const {
    const auto it = fonts_.find(window);
    return it == fonts_.end() || !isWindow(window) ? nullptr : it->second;
}

void Win32WindowSystem::setTopMost(WindowId window, bool topMost) {
    SetWindowPos(toHwnd(window), topMost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

bool Win32WindowSystem::setForegroundWindow(WindowId window) {
    return SetForegroundWindow(toHwnd(window)) != FALSE;
}

WindowId Win32WindowSystem::activeWindow() const {
    return toWindowId(GetActiveWindow());
}

// --- Geometry ------------------------------------------------------------------

WindowRect Win32WindowSystem::windowRect(WindowId window) const {
    RECT r{};
    if (!GetWindowRect(toHwnd(window), &r)) return {};
    return {r.left, r.top, r.right, r.bottom};
}

WindowRect Win32WindowSystem::clientRect(WindowId window) const {
    RECT r{};
    if (!GetClientRect(toHwnd(window), &r)) return {};
    return {r.left, r.top, r.right, r.bottom};
}

Point Win32WindowSystem::clientToScreen(WindowId window, Point p) const {
    POINT pt{p.x, p.y};
    ClientToScreen(toHwnd(window), &pt);
    return {pt.x, pt.y};
}

Point Win32WindowSystem::screenToClient(WindowId window, Point p) const {
    POINT pt{p.x, p.y};
    ScreenToClient(toHwnd(window), &pt);
    return {pt.x, pt.y};
}

void Win32WindowSystem::moveWindow(WindowId window, const WindowRect& rect, bool repaint) {
    MoveWindow(toHwnd(window), rect.left, rect.top, rect.width(), rect.height(),
               repaint ? TRUE : FALSE);
}

WindowId Win32WindowSystem::windowFromPoint(Point screen) const {
    return toWindowId(WindowFromPoint(POINT{screen.x, screen.y}));
}

// --- Painting ------------------------------------------------------------------

void Win32WindowSystem::invalidate(WindowId window, const WindowRect* rect, bool erase) {
    if (rect == nullptr) {
        InvalidateRect(toHwnd(window), nullptr, erase ? TRUE : FALSE);
        return;
    }
    const RECT r{rect->left, rect->top, rect->right, rect->bottom};
    InvalidateRect(toHwnd(window), &r, erase ? TRUE : FALSE);
}

void Win32WindowSystem::updateWindow(WindowId window) {
    UpdateWindow(toHwnd(window));
}

std::unique_ptr<DrawSurface> Win32WindowSystem::beginPaint(WindowId window) {
    return std::make_unique<win32ui::GdiSurface>(toHwnd(window));
}

std::unique_ptr<DrawSurface> Win32WindowSystem::createMemorySurface() {
    return std::make_unique<win32ui::GdiSurface>();
}

std::unique_ptr<BitmapStore> Win32WindowSystem::createBitmap(const Image& pixels, bool monochrome) {
    return win32ui::DibBitmap::create(pixels, monochrome);
}

std::unique_ptr<BitmapStore> Win32WindowSystem::createBlankBitmap(Size size, bool monochrome) {
    return win32ui::DibBitmap::createBlank(size, monochrome);
}

// --- Messages and timers ----------------------------------------------------------

LResult Win32WindowSystem::sendMessage(WindowId window, std::uint32_t message, WParam w, LParam l) {
    // Framework objects go to the window's object directly, never through the system.
    if (msg::carriesFrameworkObject(message)) return CWnd::windowProcedure(window, message, w, l);
    switch (message) {
        case msg::kTbmSetTicFreq:
            ticFrequencies_[window] = static_cast<int>(w);
            break;
        case msg::kTbmGetTicFreq: {
            const auto it = ticFrequencies_.find(window);
            return it == ticFrequencies_.end() ? 0 : it->second;
        }
        case msg::kBmSetImage:
            // The framework names the icon by its resource number; the button
            // wants a handle, which stays valid while the system lives.
            if (w == IMAGE_ICON)
                l = reinterpret_cast<LParam>(buttonIcons_->iconFor(static_cast<int>(l)));
            break;
        default:
            break;
    }
    return SendMessageA(toHwnd(window), message, w, l);
}

bool Win32WindowSystem::postMessage(WindowId window, std::uint32_t message, WParam w, LParam l) {
    if (msg::carriesFrameworkObject(message))
        return false;  // the object would not outlive the post
    return PostMessageA(toHwnd(window), message, w, l) != FALSE;
}

LResult Win32WindowSystem::defWindowProc(WindowId window, std::uint32_t message, WParam w,
                                         LParam l) {
    const HWND hwnd = toHwnd(window);
    if (message == msg::kInitDialog) return 1;  // the dialog procedure already runs it
    if (msg::carriesFrameworkObject(message)) {
        const void* object = message == msg::kDrawItem ? reinterpret_cast<const void*>(l)
                                                       : reinterpret_cast<const void*>(w);
        WPARAM nativeW = 0;
        LPARAM nativeL = 0;
        if (win32ui::nativeParameters(object, nativeW, nativeL)) {
            w = nativeW;
            l = nativeL;
        } else if (message == msg::kDrawItem) {
            return 0;  // nothing the system could draw from
        } else {
            const CDC* dc = reinterpret_cast<const CDC*>(w);
            const auto* surface =
                dc ? dynamic_cast<const win32ui::GdiSurface*>(dc->surface()) : nullptr;
            if (surface == nullptr) return 0;
            w = reinterpret_cast<WPARAM>(surface->dc());
        }
    }
    const WNDPROC original = win32ui::originalProc(hwnd);
    return original != nullptr ? CallWindowProcA(original, hwnd, message, w, l)
                               : DefWindowProcA(hwnd, message, w, l);
}

bool Win32WindowSystem::setTimer(WindowId window, std::uintptr_t id, std::uint32_t ms) {
    return SetTimer(toHwnd(window), id, std::max<std::uint32_t>(ms, 10), nullptr) != 0;
}

bool Win32WindowSystem::killTimer(WindowId window, std::uintptr_t id) {
    return KillTimer(toHwnd(window), id) != FALSE;
}

int Win32WindowSystem::runModalLoop(WindowId dialog) {
    const HWND hwnd = toHwnd(dialog);
    const HWND owner = GetWindow(hwnd, GW_OWNER);
    const bool ownerWasEnabled = owner != nullptr && IsWindowEnabled(owner);
    if (ownerWasEnabled) EnableWindow(owner, FALSE);
    ShowWindow(hwnd, SW_SHOW);
    int result = IDCANCEL;
    MSG m{};
    while (IsWindow(hwnd)) {
        if (const auto it = modalResults_.find(dialog); it != modalResults_.end()) {
            result = it->second;
            modalResults_.erase(it);
            break;
        }
        const BOOL got = GetMessageA(&m, nullptr, 0, 0);
        if (got == 0) {
            PostQuitMessage(static_cast<int>(m.wParam));  // for the outer loop
            break;
        }
        if (got < 0) break;
        if (!IsDialogMessageA(hwnd, &m)) {
            TranslateMessage(&m);
            DispatchMessageA(&m);
        }
    }
    modalResults_.erase(dialog);
    if (ownerWasEnabled) {
        EnableWindow(owner, TRUE);
        SetActiveWindow(owner);
    }
    if (IsWindow(hwnd)) ShowWindow(hwnd, SW_HIDE);
    return result;
}

void Win32WindowSystem::endModalLoop(WindowId dialog, int result) {
    modalResults_[dialog] = result;
    PostMessageA(toHwnd(dialog), WM_NULL, 0, 0);  // wakes the loop
}

void Win32WindowSystem::pumpMessages() {
    MSG m{};
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
        if (m.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(m.wParam));
            return;
        }
        const HWND top = m.hwnd ? GetAncestor(m.hwnd, GA_ROOT) : nullptr;
        if (top != nullptr && IsDialogMessageA(top, &m)) continue;
        TranslateMessage(&m);
        DispatchMessageA(&m);
    }
}

// --- Input -----------------------------------------------------------------------------

WindowId Win32WindowSystem::setCapture(WindowId window) {
    return toWindowId(SetCapture(toHwnd(window)));
}

void Win32WindowSystem::releaseCapture() {
    ReleaseCapture();
}

WindowId Win32WindowSystem::capture() const {
    return toWindowId(GetCapture());
}

WindowId Win32WindowSystem::setFocus(WindowId window) {
    return toWindowId(SetFocus(toHwnd(window)));
}

WindowId Win32WindowSystem::focus() const {
    return toWindowId(GetFocus());
}

CursorId Win32WindowSystem::systemHandCursor() {
    return reinterpret_cast<CursorId>(LoadCursorA(nullptr, IDC_HAND));  // shared cursor
}

void Win32WindowSystem::setCursor(CursorId cursor) {
    if (cursor == kArrowCursor) {
        SetCursor(LoadCursorA(nullptr, IDC_ARROW));
    } else if (cursor != kNoCursor) {
        SetCursor(reinterpret_cast<HCURSOR>(cursor));
    }
}

// --- Menus, tray, file dialog ----------------------------------------------------------

int Win32WindowSystem::trackPopupMenu(const ui::MenuItem& popup, unsigned flags, Point screen,
                                      WindowId owner) {
    win32ui::MenuOwner menu(win32ui::buildMenu(popup.popup, true));
    if (menu.get() == nullptr) return 0;
    // The owner must be in front for the menu to close when the user clicks elsewhere.
    SetForegroundWindow(toHwnd(owner));
    const int chosen = static_cast<int>(
        TrackPopupMenu(menu.get(), flags, screen.x, screen.y, 0, toHwnd(owner), nullptr));
    PostMessageA(toHwnd(owner), WM_NULL, 0, 0);
    return chosen;
}

bool Win32WindowSystem::notifyIcon(NotifyAction action, const NotifyIconData& data) {
    NOTIFYICONDATAA nid{};
    nid.cbSize = sizeof(nid);
    nid.hWnd = toHwnd(data.owner);
    nid.uID = data.id;
    if ((data.flags & notify_flags::kMessage) != 0) {
        nid.uFlags |= NIF_MESSAGE;
        nid.uCallbackMessage = data.callbackMessage;
    }
    if ((data.flags & notify_flags::kIcon) != 0) {
        nid.uFlags |= NIF_ICON;
        nid.hIcon = loadIcon(data.iconId, false);
    }
    if ((data.flags & notify_flags::kTip) != 0) {
        nid.uFlags |= NIF_TIP;
        copyText(nid.szTip, data.tip);
    }
    const DWORD command = action == NotifyAction::Add      ? NIM_ADD
                          : action == NotifyAction::Modify ? NIM_MODIFY
                                                           : NIM_DELETE;
    return Shell_NotifyIconA(command, &nid) != FALSE;
}

std::optional<std::string> Win32WindowSystem::fileDialog(const FileDialogRequest& request) {
    // The filter's "|" separators become the NULs the system wants.
    std::string filter = request.filter;
    std::replace(filter.begin(), filter.end(), '|', '\0');
    filter.push_back('\0');
    std::vector<char> file(MAX_PATH * 4, '\0');
    std::memcpy(file.data(), request.fileName.data(),
                std::min(request.fileName.size(), file.size() - 1));
    OPENFILENAMEA ofn{};
    ofn.lStructSize = sizeof(ofn);
    ofn.hwndOwner = toHwnd(request.owner);
    ofn.lpstrFilter = filter.c_str();
    ofn.lpstrFile = file.data();
    ofn.nMaxFile = static_cast<DWORD>(file.size());
    ofn.lpstrDefExt = request.defaultExt.empty() ? nullptr : request.defaultExt.c_str();
    ofn.Flags = request.flags | OFN_EXPLORER | OFN_NOCHANGEDIR;
    const BOOL chosen = request.open ? GetOpenFileNameA(&ofn) : GetSaveFileNameA(&ofn);
    if (!chosen) return std::nullopt;
    return std::string(file.data());
}

void Win32WindowSystem::showMessage(WindowId owner, const std::string& text,
                                    const std::string& caption) {
    MessageBoxA(toHwnd(owner), text.c_str(), caption.c_str(), MB_OK | MB_ICONWARNING);
}

}  // namespace ardwyn
