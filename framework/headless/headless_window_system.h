#pragma once
// The headless backend of the framework, for tests and the demo: windows
// are windows of the simulated desktop, controls are objects holding their
// state, timers run on the desktop's virtual clock, drawing goes to the
// windows' canvases and into a paint record, and whatever would need a
// person (modal dialogs, pop-up menus, the file dialog) is answered by a
// script (see scripted_user.h). One thread only, except postMessage.
//
// Top-level windows get a fixed frame: 3 pixels each side, a 22-pixel
// caption and a 19-pixel menu bar when they have a menu.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "framework/headless/paint_log.h"
#include "framework/window_system.h"
#include "platform/sim/sim_desktop.h"

namespace ardwyn {

class CDialog;

// A pop-up menu the program showed.
struct PopupRecord {
    std::vector<ui::MenuItem> items;
    unsigned flags = 0;
    Point at;
    WindowId owner = kNoWindow;
    int chosen = 0;
};

// A tray-icon call the program made.
struct TrayCall {
    NotifyAction action = NotifyAction::Add;
    NotifyIconData data;
};

class HeadlessWindowSystem : public WindowSystem {
  public:
    static constexpr int kFrame = 3;
    static constexpr int kCaption = 22;
    static constexpr int kMenuBar = 19;
    static constexpr CursorId kHandCursor = 32649;
    static constexpr Colour kFaceColour = Colour::fromRgb(240, 240, 240);

    // Installs itself as the framework's backend until destroyed.
    explicit HeadlessWindowSystem(SimDesktop& desktop);
    ~HeadlessWindowSystem() override;
    HeadlessWindowSystem(const HeadlessWindowSystem&) = delete;
    HeadlessWindowSystem& operator=(const HeadlessWindowSystem&) = delete;

    // --- WindowSystem ---------------------------------------------------------
    Platform& platform() override { return desktop_; }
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
    [[nodiscard]] WindowId activeWindow() const override { return active_; }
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
    [[nodiscard]] WindowId capture() const override { return capture_; }
    WindowId setFocus(WindowId window) override;
    [[nodiscard]] WindowId focus() const override { return focus_; }
    [[nodiscard]] CursorId systemHandCursor() override;
    void setCursor(CursorId cursor) override { cursor_ = cursor; }
    int trackPopupMenu(const ui::MenuItem& popup, unsigned flags, Point screen,
                       WindowId owner) override;
    bool notifyIcon(NotifyAction action, const NotifyIconData& data) override;
    std::optional<std::string> fileDialog(const FileDialogRequest& request) override;
    void showMessage(WindowId owner, const std::string& text, const std::string& caption) override;

    // --- Virtual time ---------------------------------------------------------
    // Moves the clock on by `ms`, stopping at every timer that falls due to
    // dispatch it (timers in due order, ties in arming order), pumping the
    // queue at each stop. Returns early when the innermost modal dialog ends.
    void runFor(std::uint32_t ms);
    // Whether plain sleeps of the platform (SimDesktop::sleepMs) also pump
    // the queue. Off by default: a real sleep dispatches nothing.
    void setPumpOnSleep(bool pump);
    // Milliseconds until the next timer falls due (0 when one is due now).
    [[nodiscard]] std::optional<std::uint32_t> nextTimerDelay() const;
    [[nodiscard]] bool hasTimer(WindowId window, std::uintptr_t id) const;
    [[nodiscard]] std::optional<std::uint32_t> timerPeriod(WindowId window,
                                                           std::uintptr_t id) const;

    // --- Script (see ScriptedUser) -----------------------------------------------
    // Steps a modal loop runs, one at a time, whenever it has nothing to dispatch.
    void queueStep(std::function<void()> step) { script_.push_back(std::move(step)); }
    [[nodiscard]] std::size_t pendingSteps() const { return script_.size(); }
    // Runs when the next modal loop starts, after its dialog was initialised.
    void queueModalAnswer(std::function<void(CDialog&)> answer);
    // The command the next pop-up menu chooses (0: dismiss it).
    void queuePopupChoice(int commandId) { popupChoices_.push_back(commandId); }
    // The next file dialog's answer (nullopt: cancel).
    void queueFileAnswer(std::optional<std::string> path) { fileAnswers_.push_back(path); }
    // Modal loops that ran out of script and were ended with IDCANCEL.
    [[nodiscard]] int unscriptedModalEnds() const { return unscriptedEnds_; }
    // The innermost running modal dialog, kNoWindow when none runs.
    [[nodiscard]] WindowId modalDialog() const;
    [[nodiscard]] int modalDepth() const { return static_cast<int>(modals_.size()); }

    // --- Input as a user gives it (see ScriptedUser) ------------------------------
    // The button's click: nothing when it is disabled or hidden; an automatic
    // check box or radio button changes first; then kBnClicked to the parent.
    bool clickButton(WindowId button);
    // Moves the pointer (screen pixels) and sends the mouse-move and
    // set-cursor messages the window under it or the capture gets.
    void movePointer(Point screen);
    void pressLeftButton();
    void releaseLeftButton();
    void setActiveWindow(WindowId window) { active_ = window; }
    void setHandCursorAvailable(bool available) { handCursorAvailable_ = available; }
    [[nodiscard]] CursorId currentCursor() const { return cursor_; }
    // Held down by pressLeftButton, until releaseLeftButton.
    [[nodiscard]] bool isLeftButtonDown() const { return leftDown_; }

    // --- Inspection --------------------------------------------------------------
    // The operations of the window's most recent paint (kept until the next begins).
    [[nodiscard]] const PaintLog& lastPaint(WindowId window) const;
    [[nodiscard]] int paintCount(WindowId window) const;
    [[nodiscard]] bool isInvalid(WindowId window) const;
    [[nodiscard]] int menuId(WindowId window) const;
    [[nodiscard]] int iconOf(WindowId window, bool big) const;
    [[nodiscard]] bool isTopMost(WindowId window) const;
    // Every top-most / not-top-most placement, in order (window, top-most).
    [[nodiscard]] const std::vector<std::pair<WindowId, bool>>& placements() const {
        return placements_;
    }
    [[nodiscard]] const std::vector<PopupRecord>& popups() const { return popups_; }
    [[nodiscard]] const std::vector<TrayCall>& trayCalls() const { return trayCalls_; }
    // The tray icons shown now, by (owner, id).
    [[nodiscard]] const std::map<std::pair<WindowId, unsigned>, NotifyIconData>& trayIcons() const {
        return trayIcons_;
    }
    [[nodiscard]] const std::vector<FileDialogRequest>& fileRequests() const {
        return fileRequests_;
    }
    // Every message shown, in order: its text.
    [[nodiscard]] const std::vector<std::string>& messages() const { return messages_; }
    [[nodiscard]] SimDesktop& desktop() { return desktop_; }
    // The pushed state of a button (held down by the pointer).
    [[nodiscard]] bool isPushed(WindowId button) const;

    // --- Backend internals ----------------------------------------------------------
    // A window's state, and the plain behaviour of each kind of window
    // (headless_window.h, headless_control.h).
    struct Window;
    class Control;

  private:
    struct Timer {
        WindowId window = kNoWindow;
        std::uintptr_t id = 0;
        std::uint32_t period = 0;
        std::uint32_t due = 0;
        std::uint64_t order = 0;
    };
    struct Posted {
        WindowId window;
        std::uint32_t message;
        WParam w;
        LParam l;
    };
    struct Modal {
        WindowId dialog = kNoWindow;
        bool ended = false;
        int result = 0;
    };

    [[nodiscard]] Window* find(WindowId window);
    [[nodiscard]] const Window* find(WindowId window) const;
    [[nodiscard]] WindowRect insets(const Window& w) const;  // left, top, right, bottom thickness
    WindowId createControl(WindowId dialog, const ui::ControlTemplate& control);
    void paintNonClient(WindowId window);
    void sendSize(WindowId window);
    bool dispatchPosted();
    bool dispatchPaint();
    void dispatchDueTimers();
    void settle();  // posted messages and paints until none is left
    [[nodiscard]] bool innermostModalEnded() const;
    void defaultPaint(const Window& w);
    void mouseMessage(std::uint32_t message, WParam flags);
    [[nodiscard]] WindowId mouseTarget() const;
    [[nodiscard]] std::vector<WindowId> radioGroupOf(WindowId button) const;
    void removeWindow(WindowId window);

    SimDesktop& desktop_;
    std::map<WindowId, std::unique_ptr<Window>> windows_;
    std::vector<Timer> timers_;
    std::uint64_t timerOrder_ = 0;
    std::deque<Posted> posted_;
    mutable std::mutex postedMutex_;
    std::vector<Modal> modals_;

    WindowId active_ = kNoWindow;
    WindowId focus_ = kNoWindow;
    WindowId capture_ = kNoWindow;
    CursorId cursor_ = kArrowCursor;
    bool handCursorAvailable_ = true;
    bool leftDown_ = false;

    std::deque<std::function<void()>> script_;
    std::deque<std::function<void(CDialog&)>> modalAnswers_;
    std::deque<int> popupChoices_;
    std::deque<std::optional<std::string>> fileAnswers_;
    int unscriptedEnds_ = 0;

    std::vector<std::pair<WindowId, bool>> placements_;
    std::vector<PopupRecord> popups_;
    std::vector<TrayCall> trayCalls_;
    std::map<std::pair<WindowId, unsigned>, NotifyIconData> trayIcons_;
    std::vector<FileDialogRequest> fileRequests_;
    std::vector<std::string> messages_;
};

}  // namespace ardwyn
