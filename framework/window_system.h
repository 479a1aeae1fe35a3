#pragma once
// The backend of the dialog framework: one interface, one implementation
// per windowing system (framework/headless for tests and the demo, a Win32
// one for the real program). The portable classes (CWnd, CDialog, CDC...)
// call only this. Every message for a window goes back through
// CWnd::windowProcedure, the one static window procedure.
//
// Rectangles are WindowRect: right and bottom are the first pixel outside. Window rectangles are
// screen pixels; a child's position is given in its parent's client pixels.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/bitmap_store.h"
#include "framework/draw_surface.h"
#include "framework/messages.h"
#include "platform/platform.h"
#include "resources/ui/dialog_template.h"

namespace ardwyn {

class CFont;

// --- Tray icon -------------------------------------------------------------
enum class NotifyAction { Add, Modify, Delete };
namespace notify_flags {
inline constexpr unsigned kMessage = 0x1;
inline constexpr unsigned kIcon = 0x2;
inline constexpr unsigned kTip = 0x4;
}  // namespace notify_flags

struct NotifyIconData {
    WindowId owner = kNoWindow;
    unsigned id = 0;
    unsigned flags = 0;
    std::uint32_t callbackMessage = 0;
    int iconId = 0;
    std::string tip;
};

// --- Pop-up menus ------------------------------------------------------------
namespace popup_flags {
inline constexpr unsigned kRightButton = 0x0002;
inline constexpr unsigned kRightAlign = 0x0008;
inline constexpr unsigned kBottomAlign = 0x0020;
inline constexpr unsigned kReturnCmd = 0x0100;
}  // namespace popup_flags

// --- File dialog -------------------------------------------------------------
inline constexpr std::uint32_t kOfnHideReadOnly = 0x0004;

struct FileDialogRequest {
    bool open = true;
    std::string defaultExt;
    std::string fileName;  // initial file name or pattern
    std::uint32_t flags = 0;
    std::string filter;
    WindowId owner = kNoWindow;
};

// --- Cursors -------------------------------------------------------------------
using CursorId = std::uintptr_t;
inline constexpr CursorId kNoCursor = 0;
inline constexpr CursorId kArrowCursor = 32512;

class WindowSystem {
  public:
    virtual ~WindowSystem() = default;

    [[nodiscard]] virtual Platform& platform() = 0;

    // --- Windows ---------------------------------------------------------------
    // Creates the dialog and its controls, sends kSize and kInitDialog (a
    // focus-default answer gives the first tab-stop control the focus), and
    // returns the dialog. It stays hidden unless the template says visible.
    virtual WindowId createDialog(const ui::DialogTemplate& dialog, WindowId parent) = 0;
    // Sends kDestroy and kNcDestroy to the window and its children, then removes them.
    virtual void destroyWindow(WindowId window) = 0;
    [[nodiscard]] virtual bool isWindow(WindowId window) const = 0;
    [[nodiscard]] virtual WindowId dialogItem(WindowId dialog, int controlId) const = 0;
    [[nodiscard]] virtual int controlId(WindowId window) const = 0;
    [[nodiscard]] virtual WindowId parent(WindowId window) const = 0;
    // Children in creation (tab) order.
    [[nodiscard]] virtual std::vector<WindowId> children(WindowId window) const = 0;
    [[nodiscard]] virtual std::string className(WindowId window) const = 0;

    virtual void setWindowText(WindowId window, const std::string& text) = 0;
    [[nodiscard]] virtual std::string windowText(WindowId window) const = 0;
    [[nodiscard]] virtual std::uint32_t style(WindowId window) const = 0;
    virtual void setStyle(WindowId window, std::uint32_t style) = 0;

    virtual void showWindow(WindowId window, ShowCommand command) = 0;
    [[nodiscard]] virtual bool isVisible(WindowId window) const = 0;
    [[nodiscard]] virtual bool isIconic(WindowId window) const = 0;
    // Disabling a window that has the focus or capture takes them away.
    virtual void enableWindow(WindowId window, bool enable) = 0;
    [[nodiscard]] virtual bool isEnabled(WindowId window) const = 0;
    virtual void setIcon(WindowId window, int iconId, bool big) = 0;
    // The font the window draws its text in (null: the default font). The
    // window keeps the pointer; the font must outlive it or be replaced.
    virtual void setFont(WindowId window, CFont* font, bool redraw) = 0;
    [[nodiscard]] virtual CFont* font(WindowId window) const = 0;
    // Top-level windows: top-most or not, without moving or resizing.
    virtual void setTopMost(WindowId window, bool topMost) = 0;
    virtual bool setForegroundWindow(WindowId window) = 0;
    [[nodiscard]] virtual WindowId activeWindow() const = 0;

    // --- Geometry ------------------------------------------------------------
    [[nodiscard]] virtual WindowRect windowRect(WindowId window) const = 0;
    // (0, 0, width, height) of the client area.
    [[nodiscard]] virtual WindowRect clientRect(WindowId window) const = 0;
    [[nodiscard]] virtual Point clientToScreen(WindowId window, Point p) const = 0;
    [[nodiscard]] virtual Point screenToClient(WindowId window, Point p) const = 0;
    // Places a child in its parent's client pixels, a top-level window in
    // screen pixels. Sends kSize when the client size changes.
    virtual void moveWindow(WindowId window, const WindowRect& rect, bool repaint) = 0;
    [[nodiscard]] virtual WindowId windowFromPoint(Point screen) const = 0;

    // --- Painting ------------------------------------------------------------
    // rect null: the whole client area.
    virtual void invalidate(WindowId window, const WindowRect* rect, bool erase) = 0;
    // Paints now if anything is invalid.
    virtual void updateWindow(WindowId window) = 0;
    // Begins painting (sending kEraseBkgnd when the invalidation asked for
    // it); painting ends when the surface is destroyed.
    virtual std::unique_ptr<DrawSurface> beginPaint(WindowId window) = 0;
    virtual std::unique_ptr<DrawSurface> createMemorySurface() = 0;
    // The backend's store for a bitmap with these pixels (one-bit: black and
    // white only); null when the system cannot make one.
    virtual std::unique_ptr<BitmapStore> createBitmap(const Image& pixels, bool monochrome) = 0;
    // The same for a black bitmap of this size; a backend that can make one
    // without a picture of its size to copy from does so.
    virtual std::unique_ptr<BitmapStore> createBlankBitmap(Size size, bool monochrome) {
        return createBitmap(Image(size.width, size.height, colours::black), monochrome);
    }

    // --- Messages and timers -------------------------------------------------
    virtual LResult sendMessage(WindowId window, std::uint32_t message, WParam w, LParam l) = 0;
    virtual bool postMessage(WindowId window, std::uint32_t message, WParam w, LParam l) = 0;
    // What a window does with a message its object does not handle.
    virtual LResult defWindowProc(WindowId window, std::uint32_t message, WParam w, LParam l) = 0;
    // Periods under 10 ms count as 10 ms. Re-arming an id restarts it.
    virtual bool setTimer(WindowId window, std::uintptr_t id, std::uint32_t ms) = 0;
    virtual bool killTimer(WindowId window, std::uintptr_t id) = 0;
    // Shows the dialog, disables its owner and dispatches messages until
    // endModalLoop; returns the result given there.
    virtual int runModalLoop(WindowId dialog) = 0;
    virtual void endModalLoop(WindowId dialog, int result) = 0;
    // Dispatches every message that is pending now.
    virtual void pumpMessages() = 0;

    // --- Input ---------------------------------------------------------------
    virtual WindowId setCapture(WindowId window) = 0;  // returns the previous holder
    virtual void releaseCapture() = 0;
    [[nodiscard]] virtual WindowId capture() const = 0;
    virtual WindowId setFocus(WindowId window) = 0;  // returns the previous holder
    [[nodiscard]] virtual WindowId focus() const = 0;
    // The system's hand-pointer cursor; kNoCursor when it has none.
    [[nodiscard]] virtual CursorId systemHandCursor() = 0;
    virtual void setCursor(CursorId cursor) = 0;

    // --- Menus, tray, file dialog --------------------------------------------
    // Shows the pop-up at a screen point. With kReturnCmd returns the chosen
    // command (0 for none); otherwise posts it to `owner` as kCommand and
    // returns non-zero when something was chosen.
    virtual int trackPopupMenu(const ui::MenuItem& popup, unsigned flags, Point screen,
                               WindowId owner) = 0;
    virtual bool notifyIcon(NotifyAction action, const NotifyIconData& data) = 0;
    // The chosen full path, or nullopt when the user cancelled.
    virtual std::optional<std::string> fileDialog(const FileDialogRequest& request) = 0;
    // A modal message with an OK button, owned by `owner`, for the rare
    // failure the user must hear about. A backend without one shows nothing.
    virtual void showMessage(WindowId owner, const std::string& text, const std::string& caption) {
        (void)owner;
        (void)text;
        (void)caption;
    }
};

// The backend every framework call goes to; set by the backend's owner.
void setWindowSystem(WindowSystem* system);
[[nodiscard]] WindowSystem* windowSystem();

}  // namespace ardwyn
