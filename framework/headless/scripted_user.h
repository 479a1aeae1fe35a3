#pragma once
// The scripted user of the headless backend: presses buttons, chooses menu
// items, presses Esc, minimises, clicks the tray icon, moves the pointer,
// answers dialogs and lets time pass, so a test can drive a whole modal run.
//
// Actions go to the innermost running modal dialog, or to the active window
// when none runs (setTarget overrides both). They are immediate; a modal
// loop runs the queued steps (then()) one by one whenever it is idle, and
// ends a dialog with IDCANCEL when the script runs out.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "framework/dialog.h"
#include "framework/headless/headless_window_system.h"

namespace ardwyn {

class ScriptedUser {
  public:
    explicit ScriptedUser(HeadlessWindowSystem& system) : system_(system) {}

    // --- The script -------------------------------------------------------------
    ScriptedUser& then(std::function<void()> step);
    ScriptedUser& thenClick(int controlId);
    ScriptedUser& thenWait(std::uint32_t ms);
    ScriptedUser& thenMenu(int commandId);
    ScriptedUser& thenEscape();
    // Runs when the next modal dialog starts (after its initialisation); it
    // may set controls and press OK or Cancel.
    void answerNextModal(std::function<void(CDialog&)> answer);
    // The command the next pop-up menu returns; 0 dismisses it.
    void answerNextPopup(int commandId);
    // The next file dialog's answer; nullopt cancels it.
    void answerFileOpen(std::optional<std::string> path);

    // --- Actions -----------------------------------------------------------------
    // The button's click (a check box or radio button changes first); false
    // when there is no such control or it is disabled or hidden.
    bool click(int controlId);
    // A command of the target's menu bar; false when the menu has no such item.
    bool chooseMenuItem(int commandId);
    bool pressEscape();
    bool pressEnter();
    // The minimize box (system command) and the close box.
    bool minimise();
    bool close();
    // A tray notification (516 right button, 123 context menu, 515 double
    // click) for the icon with this id; false when no such icon is shown.
    bool trayNotify(LParam event, unsigned iconId = 1);
    // Drop-down list selection (with its selection-change notification),
    // edit text (with its change notification), trackbar position (with a
    // scroll notification to the parent).
    bool selectComboItem(int controlId, int index);
    bool setEditText(int controlId, std::string_view text);
    bool setTrackbar(int controlId, int position);

    // --- Pointer ---------------------------------------------------------------------
    void movePointerTo(Point screen);
    // The centre of the control; false when there is no such control.
    bool movePointerOver(int controlId);
    void holdButton();
    void releaseButton();

    // --- Time --------------------------------------------------------------------------
    // Lets `ms` pass on the virtual clock, dispatching timers as they fall due.
    void runFor(std::uint32_t ms) { system_.runFor(ms); }

    // --- Targets -------------------------------------------------------------------------
    void setTarget(WindowId window) { target_ = window; }
    [[nodiscard]] WindowId target() const;
    [[nodiscard]] WindowId item(int controlId) const;

  private:
    [[nodiscard]] bool acceptsInput(WindowId window) const;

    HeadlessWindowSystem& system_;
    WindowId target_ = kNoWindow;
};

}  // namespace ardwyn
