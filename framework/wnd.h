#pragma once
// CWnd: a window object. It wraps a window handle of the backend; once
// attached (Attach, SubclassWindow, creation) every message for the window
// comes through CWnd::windowProcedure, the one static window procedure, and
// becomes a call like OnPaint or OnCommand. A handler that the class does
// not override does the window's default processing (Default()).
//
// Rectangles follow the window convention (right and bottom are the first
// pixel outside): GetWindowRect in screen pixels, GetClientRect from (0, 0).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/gdi.h"
#include "framework/messages.h"
#include "framework/window_system.h"

namespace ardwyn {

// What an owner-drawn control is to draw (kDrawItem).
struct DrawItemInfo {
    int controlId = 0;
    WindowId item = kNoWindow;
    std::uint32_t itemState = 0;  // kOds* flags
    CDC* dc = nullptr;
    WindowRect itemRect;
};

class CWnd {
  public:
    CWnd() = default;
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // The static window procedure every backend delivers messages to.
    static LResult windowProcedure(WindowId window, std::uint32_t message, WParam w, LParam l);
    // The object attached to a window, or null.
    [[nodiscard]] static CWnd* FromHandlePermanent(WindowId window);

    // --- Handle ------------------------------------------------------------------
    [[nodiscard]] WindowId GetSafeHwnd() const { return hwnd_; }
    bool Attach(WindowId window);
    WindowId Detach();
    // Attaches and calls PreSubclassWindow first.
    bool SubclassWindow(WindowId window);
    bool SubclassDlgItem(int controlId, CWnd* parent);
    WindowId UnsubclassWindow() { return Detach(); }
    // Refers to a window without receiving its messages (a borrowed handle).
    void Borrow(WindowId window);

    // --- Tree and identity -------------------------------------------------
    [[nodiscard]] int GetDlgCtrlID() const;
    [[nodiscard]] WindowId GetParentHwnd() const;
    [[nodiscard]] CWnd* GetParent() const;  // the attached parent object, or null
    // A child control: the attached object, else a borrowed wrapper owned by this window.
    [[nodiscard]] CWnd* GetDlgItem(int controlId);
    template <class T>
    [[nodiscard]] T* GetDlgItemAs(int controlId);

    // --- Text, style, state ------------------------------------------------
    void SetWindowText(std::string_view text);
    [[nodiscard]] std::string GetWindowText() const;
    [[nodiscard]] std::uint32_t GetStyle() const;
    bool ModifyStyle(std::uint32_t remove, std::uint32_t add);
    bool ShowWindow(ShowCommand command);  // returns whether it was visible
    [[nodiscard]] bool IsWindowVisible() const;
    [[nodiscard]] bool IsIconic() const;
    bool EnableWindow(bool enable = true);  // returns whether it was disabled
    [[nodiscard]] bool IsWindowEnabled() const;
    void SetIcon(int iconId, bool big);
    // The font the window draws its text in; it must outlive the window or
    // be replaced. Null: the default font.
    void SetFont(CFont* font, bool redraw = true);
    [[nodiscard]] CFont* GetFont() const;
    void SetTopMost(bool topMost);  // neither moves nor resizes
    bool SetForegroundWindow();

    // --- Geometry ---------------------------------------------------------
    [[nodiscard]] WindowRect GetWindowRect() const;
    [[nodiscard]] WindowRect GetClientRect() const;
    void ClientToScreen(Point& p) const;
    void ClientToScreen(WindowRect& r) const;
    void ScreenToClient(Point& p) const;
    void ScreenToClient(WindowRect& r) const;
    // In the parent's client pixels (screen pixels for a top-level window).
    void MoveWindow(int x, int y, int width, int height, bool repaint = true);
    void MoveWindow(const WindowRect& rect, bool repaint = true);

    // --- Painting ----------------------------------------------------------
    void Invalidate(bool erase = true);
    void InvalidateRect(const WindowRect* rect, bool erase = true);
    void UpdateWindow();

    // --- Timers and messages ----------------------------------------------
    std::uintptr_t SetTimer(std::uintptr_t id, std::uint32_t ms);  // 0 on failure
    bool KillTimer(std::uintptr_t id);
    LResult SendMessage(std::uint32_t message, WParam w = 0, LParam l = 0) const;
    bool PostMessage(std::uint32_t message, WParam w = 0, LParam l = 0) const;

    // --- Input -------------------------------------------------------------
    WindowId SetCapture();
    static void ReleaseCapture();
    [[nodiscard]] static WindowId GetCapture();
    WindowId SetFocus();
    [[nodiscard]] static WindowId GetFocus();
    [[nodiscard]] static WindowId GetActiveWindow();
    [[nodiscard]] static WindowId WindowFromPoint(Point screen);
    [[nodiscard]] static Point GetCursorPos();

  protected:
    // --- Message handling -------------------------------------------------------
    // Turns a message into a handler call; override to see any message.
    virtual LResult WindowProc(std::uint32_t message, WParam w, LParam l);
    // The default processing of the message being handled.
    LResult Default();
    LResult DefWindowProc(std::uint32_t message, WParam w, LParam l);
    // Called on the control for notifications its parent reflects (kDrawItem);
    // true when handled.
    virtual bool OnChildNotify(std::uint32_t message, WParam w, LParam l, LResult* result);
    // Called when a control is bound to the object, before messages arrive.
    virtual void PreSubclassWindow() {}

    // Handlers. The base versions do the default processing.
    virtual bool OnCommand(int id, int code, WindowId control);  // true when handled
    virtual void OnTimer(std::uintptr_t id);
    virtual void OnPaint();
    virtual bool OnEraseBkgnd(CDC* dc);  // true: background erased
    virtual void OnIconEraseBkgnd(CDC* dc);
    virtual void OnSize(WParam type, int cx, int cy);
    virtual void OnSysCommand(WParam id, LParam l);
    virtual void OnClose();
    virtual void OnDestroy();
    virtual void OnMouseMove(WParam flags, Point p);
    virtual void OnLButtonDown(WParam flags, Point p);
    virtual void OnLButtonUp(WParam flags, Point p);
    virtual bool OnSetCursor(WindowId window, int hitTest, std::uint32_t mouseMessage);
    virtual void OnSetFocus(WindowId previous);
    virtual void OnKillFocus(WindowId next);
    virtual void OnCaptureChanged(WindowId next);
    virtual void OnHScroll(int code, int pos, WindowId scrollBar);
    virtual void OnDrawItem(int controlId, DrawItemInfo& info);  // reflects to the control
    virtual int OnQueryDragIcon();                               // icon id; 0 for the default

    [[nodiscard]] WindowSystem* system() const { return windowSystem(); }

  private:
    struct CurrentMessage {
        std::uint32_t message = 0;
        WParam w = 0;
        LParam l = 0;
    };

    WindowId hwnd_ = kNoWindow;
    bool attached_ = false;
    CurrentMessage current_;
    std::vector<std::unique_ptr<CWnd>> borrowed_;
};

template <class T>
T* CWnd::GetDlgItemAs(int controlId) {
    WindowSystem* sys = system();
    if (sys == nullptr) return nullptr;
    const WindowId item = sys->dialogItem(hwnd_, controlId);
    if (item == kNoWindow) return nullptr;
    if (CWnd* permanent = FromHandlePermanent(item)) return dynamic_cast<T*>(permanent);
    for (const auto& b : borrowed_) {
        if (b->GetSafeHwnd() == item) {
            if (T* typed = dynamic_cast<T*>(b.get())) return typed;
        }
    }
    auto wrapper = std::make_unique<T>();
    wrapper->Borrow(item);
    T* raw = wrapper.get();
    borrowed_.push_back(std::move(wrapper));
    return raw;
}

}  // namespace ardwyn
