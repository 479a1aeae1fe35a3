#pragma once
// The dialog framework's backend on real Windows: dialogs built at run time
// from ui::DialogTemplate as in-memory templates, every window of them
// subclassed to the one window procedure that finds the CWnd for a window,
// GDI drawing, timers, the modal loop, pop-up menus, the tray icon, the
// file-open dialog. No Windows type appears here.

#include <map>
#include <memory>
#include <optional>

#include "framework/window_system.h"

namespace ardwyn {

namespace win32ui {
class ButtonIcons;
}

class Win32WindowSystem final : public WindowSystem {
  public:
    explicit Win32WindowSystem(Platform& platform);
    ~Win32WindowSystem() override;
    Win32WindowSystem(const Win32WindowSystem&) = delete;
    Win32WindowSystem& operator=(const Win32WindowSystem&) = delete;

    [[nodiscard]] Platform& platform() override { return platform_; }

    WindowId createDialog(const ui::DialogTemplate& dialog, WindowId parent) override;
    void destroyWindow(WindowId window) override;
    [[nodiscard]] bool isWindow(WindowId window) const override;
    [[nodiscard]] WindowId dialogItem(WindowId dialog, int controlId) const override;
    [[nodiscard]] int controlId(WindowId window) const override;
    [[nodiscard]] WindowId parent(WindowId window) const override;
    [[nodiscard]] std::vector<WindowId> children(WindowId window) const override;
    [[nodiscard]] std::string className(WindowId window) const override;

    void setWindowText(WindowId window, const std::string& text) override;
    [[nodiscard]] std::string windowText(WindowId window) const override;
    [[nodiscard]] std::uint32_t style(WindowId window) const override;
    void setStyle(WindowId window, std::uint32_t style) override;

    void showWindow(WindowId window, ShowCommand command) override;
    [[nodiscard]] bool isVisible(WindowId window) const override;
    [[nodiscard]] bool isIconic(WindowId window) const override;
    void enableWindow(WindowId window, bool enable) override;
    [[nodiscard]] bool isEnabled(WindowId window) const override;
    void setIcon(WindowId window, int iconId, bool big) override;
    void setFont(WindowId window, CFont* font, bool redraw) override;
    [[nodiscard]] CFont* font(WindowId window) const override;
    void setTopMost(WindowId window, bool topMost) override;
    bool setForegroundWindow(WindowId window) override;
    [[nodiscard]] WindowId activeWindow() const override;

    [[nodiscard]] WindowRect windowRect(WindowId window) const override;
    [[nodiscard]] WindowRect clientRect(WindowId window) const override;
    [[nodiscard]] Point clientToScreen(WindowId window, Point p) const override;
    [[nodiscard]] Point screenToClient(WindowId window, Point p) const override;
    void moveWindow(WindowId window, const WindowRect& rect, bool repaint) override;
    [[nodiscard]] WindowId windowFromPoint(Point screen) const override;

    void invalidate(WindowId window, const WindowRect* rect, bool erase) override;
    void updateWindow(WindowId window) override;
    std::unique_ptr<DrawSurface> beginPaint(WindowId window) override;
    std::unique_ptr<DrawSurface> createMemorySurface() override;
    std::unique_ptr<BitmapStore> createBitmap(const Image& pixels, bool monochrome) override;
    std::unique_ptr<BitmapStore> createBlankBitmap(Size size, bool monochrome) override;

    LResult sendMessage(WindowId window, std::uint32_t message, WParam w, LParam l) override;
    bool postMessage(WindowId window, std::uint32_t message, WParam w, LParam l) override;
    LResult defWindowProc(WindowId window, std::uint32_t message, WParam w, LParam l) override;
    bool setTimer(WindowId window, std::uintptr_t id, std::uint32_t ms) override;
    bool killTimer(WindowId window, std::uintptr_t id) override;
    int runModalLoop(WindowId dialog) override;
    void endModalLoop(WindowId dialog, int result) override;
    void pumpMessages() override;

    WindowId setCapture(WindowId window) override;
    void releaseCapture() override;
    [[nodiscard]] WindowId capture() const override;
    WindowId setFocus(WindowId window) override;
    [[nodiscard]] WindowId focus() const override;
    [[nodiscard]] CursorId systemHandCursor() override;
    void setCursor(CursorId cursor) override;

    int trackPopupMenu(const ui::MenuItem& popup, unsigned flags, Point screen,
                       WindowId owner) override;
    bool notifyIcon(NotifyAction action, const NotifyIconData& data) override;
    std::optional<std::string> fileDialog(const FileDialogRequest& request) override;
    void showMessage(WindowId owner, const std::string& text, const std::string& caption) override;

  private:
    Platform& platform_;
    // Tick frequencies of trackbars, which cannot be asked for them.
    std::map<WindowId, int> ticFrequencies_;
    std::map<WindowId, CFont*> fonts_;
    // Results of modal loops that were asked to end.
    std::map<WindowId, int> modalResults_;
    // The icons buttons show, until the system goes.
    std::unique_ptr<win32ui::ButtonIcons> buttonIcons_;
};

}  // namespace ardwyn
