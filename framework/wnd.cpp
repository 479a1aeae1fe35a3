#include "framework/wnd.h"

#include "framework/framework_state.h"

namespace ardwyn {

CWnd::~CWnd() {
    Detach();
}

LResult CWnd::windowProcedure(WindowId window, std::uint32_t message, WParam w, LParam l) {
    FrameworkState& state = frameworkState();
    CWnd* wnd = FromHandlePermanent(window);
    if (wnd == nullptr && state.creating != nullptr) {
        // The first message of a window being created: bind its object now so
        // it sees kSize and kInitDialog.
        wnd = state.creating;
        state.creating = nullptr;
        wnd->Attach(window);
    }
    if (wnd == nullptr) {
        return state.system ? state.system->defWindowProc(window, message, w, l) : 0;
    }
    const CurrentMessage saved = wnd->current_;
    wnd->current_ = {message, w, l};
    const LResult result = wnd->WindowProc(message, w, l);
    wnd->current_ = saved;
    if (message == msg::kNcDestroy) {
        wnd->borrowed_.clear();
        wnd->Detach();
    }
    return result;
}

CWnd* CWnd::FromHandlePermanent(WindowId window) {
    const auto& windows = frameworkState().windows;
    const auto it = windows.find(window);
    return it == windows.end() ? nullptr : it->second;
}

bool CWnd::Attach(WindowId window) {
    if (window == kNoWindow || hwnd_ != kNoWindow) return false;
    auto& windows = frameworkState().windows;
    if (windows.count(window) != 0) return false;
    windows[window] = this;
    hwnd_ = window;
    attached_ = true;
    return true;
}

WindowId CWnd::Detach() {
    const WindowId window = hwnd_;
    if (attached_) {
        auto& windows = frameworkState().windows;
        const auto it = windows.find(window);
        if (it != windows.end() && it->second == this) windows.erase(it);
    }
    hwnd_ = kNoWindow;
    attached_ = false;
    return window;
}

bool CWnd::SubclassWindow(WindowId window) {
    if (!Attach(window)) return false;
    PreSubclassWindow();
    return true;
}

bool CWnd::SubclassDlgItem(int controlId, CWnd* parent) {
    if (parent == nullptr || system() == nullptr) return false;
    return SubclassWindow(system()->dialogItem(parent->GetSafeHwnd(), controlId));
}

void CWnd::Borrow(WindowId window) {
    Detach();
    hwnd_ = window;
}

// --- Tree and identity -------------------------------------------------------

int CWnd::GetDlgCtrlID() const {
    return system() ? system()->controlId(hwnd_) : 0;
}

WindowId CWnd::GetParentHwnd() const {
    return system() ? system()->parent(hwnd_) : kNoWindow;
}

CWnd* CWnd::GetParent() const {
    return FromHandlePermanent(GetParentHwnd());
}

CWnd* CWnd::GetDlgItem(int controlId) {
    return GetDlgItemAs<CWnd>(controlId);
}

// --- Text, style, state --------------------------------------------------------

void CWnd::SetWindowText(std::string_view text) {
    if (system()) system()->setWindowText(hwnd_, std::string(text));
}

std::string CWnd::GetWindowText() const {
    return system() ? system()->windowText(hwnd_) : "";
}

std::uint32_t CWnd::GetStyle() const {
    return system() ? system()->style(hwnd_) : 0;
}

bool CWnd::ModifyStyle(std::uint32_t remove, std::uint32_t add) {
    if (!system() || !system()->isWindow(hwnd_)) return false;
    const std::uint32_t before = GetStyle();
    const std::uint32_t after = (before & ~remove) | add;
    if (after == before) return false;
    system()->setStyle(hwnd_, after);
    return true;
}

bool CWnd::ShowWindow(ShowCommand command) {
    if (!system()) return false;
    const bool wasVisible = system()->isVisible(hwnd_);
    system()->showWindow(hwnd_, command);
    return wasVisible;
}

bool CWnd::IsWindowVisible() const {
    return system() && system()->isVisible(hwnd_);
}
bool CWnd::IsIconic() const {
    return system() && system()->isIconic(hwnd_);
}

bool CWnd::EnableWindow(bool enable) {
    if (!system()) return false;
    const bool wasDisabled = !system()->isEnabled(hwnd_);
    system()->enableWindow(hwnd_, enable);
    return wasDisabled;
}

bool CWnd::IsWindowEnabled() const {
    return system() && system()->isEnabled(hwnd_);
}

void CWnd::SetIcon(int iconId, bool big) {
    if (system()) system()->setIcon(hwnd_, iconId, big);
}

void CWnd::SetFont(CFont* font, bool redraw) {
    if (system()) system()->setFont(hwnd_, font, redraw);
}

CFont* CWnd::GetFont() const {
    return system() ? system()->font(hwnd_) : nullptr;
}

void CWnd::SetTopMost(bool topMost) {
    if (system()) system()->setTopMost(hwnd_, topMost);
}

bool CWnd::SetForegroundWindow() {
    return system() && system()->setForegroundWindow(hwnd_);
}

// --- Geometry -------------------------------------------------------------------

WindowRect CWnd::GetWindowRect() const {
    return system() ? system()->windowRect(hwnd_) : WindowRect{};
}
WindowRect CWnd::GetClientRect() const {
    return system() ? system()->clientRect(hwnd_) : WindowRect{};
}

void CWnd::ClientToScreen(Point& p) const {
    if (system()) p = system()->clientToScreen(hwnd_, p);
}
void CWnd::ClientToScreen(WindowRect& r) const {
    Point a = r.topLeft(), b = r.bottomRight();
    ClientToScreen(a);
    ClientToScreen(b);
    r = {a.x, a.y, b.x, b.y};
}
void CWnd::ScreenToClient(Point& p) const {
    if (system()) p = system()->screenToClient(hwnd_, p);
}
void CWnd::ScreenToClient(WindowRect& r) const {
    Point a = r.topLeft(), b = r.bottomRight();
    ScreenToClient(a);
    ScreenToClient(b);
    r = {a.x, a.y, b.x, b.y};
}

void CWnd::MoveWindow(int x, int y, int width, int height, bool repaint) {
    MoveWindow(WindowRect{x, y, x + width, y + height}, repaint);
}

void CWnd::MoveWindow(const WindowRect& rect, bool repaint) {
    if (system()) system()->moveWindow(hwnd_, rect, repaint);
}

// --- Painting -------------------------------------------------------------------

void CWnd::Invalidate(bool erase) {
    InvalidateRect(nullptr, erase);
}

void CWnd::InvalidateRect(const WindowRect* rect, bool erase) {
    if (system()) system()->invalidate(hwnd_, rect, erase);
}

void CWnd::UpdateWindow() {
    if (system()) system()->updateWindow(hwnd_);
}

// --- Timers and messages ------------------------------------------------------

std::uintptr_t CWnd::SetTimer(std::uintptr_t id, std::uint32_t ms) {
    return system() && system()->setTimer(hwnd_, id, ms) ? id : 0;
}

bool CWnd::KillTimer(std::uintptr_t id) {
    return system() && system()->killTimer(hwnd_, id);
}

LResult CWnd::SendMessage(std::uint32_t message, WParam w, LParam l) const {
    return system() ? system()->sendMessage(hwnd_, message, w, l) : 0;
}

bool CWnd::PostMessage(std::uint32_t message, WParam w, LParam l) const {
    return system() && system()->postMessage(hwnd_, message, w, l);
}

// --- Input -----------------------------------------------------------------------

WindowId CWnd::SetCapture() {
    return system() ? system()->setCapture(hwnd_) : kNoWindow;
}

void CWnd::ReleaseCapture() {
    if (WindowSystem* s = windowSystem()) s->releaseCapture();
}

WindowId CWnd::GetCapture() {
    WindowSystem* s = windowSystem();
    return s ? s->capture() : kNoWindow;
}

WindowId CWnd::SetFocus() {
    return system() ? system()->setFocus(hwnd_) : kNoWindow;
}

WindowId CWnd::GetFocus() {
    WindowSystem* s = windowSystem();
    return s ? s->focus() : kNoWindow;
}

WindowId CWnd::GetActiveWindow() {
    WindowSystem* s = windowSystem();
    return s ? s->activeWindow() : kNoWindow;
}

WindowId CWnd::WindowFromPoint(Point screen) {
    WindowSystem* s = windowSystem();
    return s ? s->windowFromPoint(screen) : kNoWindow;
}

Point CWnd::GetCursorPos() {
    WindowSystem* s = windowSystem();
    return s ? s->platform().cursorPos() : Point{};
}

// --- Message handling ------------------------------------------------------------

LResult CWnd::WindowProc(std::uint32_t message, WParam w, LParam l) {
    const Point at{signedLo(l), signedHi(l)};
    switch (message) {
        case msg::kCommand:
            return OnCommand(loWord(w), hiWord(w), static_cast<WindowId>(l)) ? 0 : Default();
        case msg::kTimer:
            OnTimer(w);
            return 0;
        case msg::kPaint:
            OnPaint();
            return 0;
        case msg::kEraseBkgnd:
            return OnEraseBkgnd(reinterpret_cast<CDC*>(w)) ? 1 : 0;
        case msg::kIconEraseBkgnd:
            OnIconEraseBkgnd(reinterpret_cast<CDC*>(w));
            return 0;
        case msg::kSize:
            OnSize(w, loWord(static_cast<WParam>(l)), hiWord(static_cast<WParam>(l)));
            return 0;
        case msg::kSysCommand:
            OnSysCommand(w, l);
            return 0;
        case msg::kClose:
            OnClose();
            return 0;
        case msg::kDestroy:
            OnDestroy();
            return 0;
        case msg::kMouseMove:
            OnMouseMove(w, at);
            return 0;
        case msg::kLButtonDown:
            OnLButtonDown(w, at);
            return 0;
        case msg::kLButtonUp:
            OnLButtonUp(w, at);
            return 0;
        case msg::kSetCursor:
            return OnSetCursor(static_cast<WindowId>(w), signedLo(l),
                               static_cast<std::uint32_t>(hiWord(static_cast<WParam>(l))))
                       ? 1
                       : 0;
        case msg::kSetFocus:
            OnSetFocus(static_cast<WindowId>(w));
            return 0;
        case msg::kKillFocus:
            OnKillFocus(static_cast<WindowId>(w));
            return 0;
        case msg::kCaptureChanged:
            OnCaptureChanged(static_cast<WindowId>(l));
            return 0;
        case msg::kHScroll:
            OnHScroll(loWord(w), hiWord(w), static_cast<WindowId>(l));
            return 0;
        case msg::kDrawItem:
            if (l == 0) return 0;
            OnDrawItem(static_cast<int>(w), *reinterpret_cast<DrawItemInfo*>(l));
            return 1;
        case msg::kQueryDragIcon:
            return OnQueryDragIcon();
        default:
            return Default();
    }
}

LResult CWnd::Default() {
    return DefWindowProc(current_.message, current_.w, current_.l);
}

LResult CWnd::DefWindowProc(std::uint32_t message, WParam w, LParam l) {
    return system() ? system()->defWindowProc(hwnd_, message, w, l) : 0;
}

bool CWnd::OnChildNotify(std::uint32_t, WParam, LParam, LResult*) {
    return false;
}

bool CWnd::OnCommand(int, int, WindowId) {
    return false;
}
void CWnd::OnTimer(std::uintptr_t) {
    Default();
}
void CWnd::OnPaint() {
    Default();
}
bool CWnd::OnEraseBkgnd(CDC*) {
    return Default() != 0;
}
void CWnd::OnIconEraseBkgnd(CDC*) {
    Default();
}
void CWnd::OnSize(WParam, int, int) {
    Default();
}
void CWnd::OnSysCommand(WParam, LParam) {
    Default();
}
void CWnd::OnClose() {
    Default();
}
void CWnd::OnDestroy() {
    Default();
}
void CWnd::OnMouseMove(WParam, Point) {
    Default();
}
void CWnd::OnLButtonDown(WParam, Point) {
    Default();
}
void CWnd::OnLButtonUp(WParam, Point) {
    Default();
}
bool CWnd::OnSetCursor(WindowId, int, std::uint32_t) {
    return Default() != 0;
}
void CWnd::OnSetFocus(WindowId) {
    Default();
}
void CWnd::OnKillFocus(WindowId) {
    Default();
}
void CWnd::OnCaptureChanged(WindowId) {
    Default();
}
void CWnd::OnHScroll(int, int, WindowId) {
    Default();
}

void CWnd::OnDrawItem(int, DrawItemInfo& info) {
    CWnd* control = FromHandlePermanent(info.item);
    LResult result = 0;
    if (control == nullptr ||
        !control->OnChildNotify(msg::kDrawItem, static_cast<WParam>(info.controlId),
                                reinterpret_cast<LParam>(&info), &result)) {
        Default();
    }
}

int CWnd::OnQueryDragIcon() {
    return static_cast<int>(Default());
}

}  // namespace ardwyn
