#pragma once
// CBaseTemplateDlg: the main dialog, running for the whole life of the
// program. It owns the move engine, the game-screen object and the preview
// panel, and everything the assistant does happens in its timer and command
// handlers on the user-interface thread:
//   main_dialog.cpp   construction, initialisation, paint, close
//   supervisor.cpp    the timers and the supervisor operations
//   commands.cpp      buttons, menus, tray icon, collapse
// The supervisor's module-level state lives in supervisor_state.h.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "board/engine.h"
#include "framework/dialog.h"
#include "platform/platform.h"
#include "screen/game_screen.h"
#include "screen/page_settle.h"
#include "ui/skin_dialog.h"
#include "ui/tandu_display.h"

namespace ardwyn {

// The tray icon's callback message (1024 + 25) and id.
inline constexpr std::uint32_t kTrayCallbackMessage = msg::kUser + 25;
inline constexpr unsigned kTrayIconId = 1;
// Tray notifications the callback reacts to.
inline constexpr LParam kTrayRightButtonDown = 516;
inline constexpr LParam kTrayContextMenu = 123;
inline constexpr LParam kTrayLeftDoubleClick = 515;

// The status line while one of the assistant's own windows lies over the
// game: nothing is read there until it moves. Short enough for the status
// line's first field.
inline constexpr std::string_view kOwnWindowOverGameText = "Move Ardwyn aside";

// The built-in templates, loaded once for the process.
[[nodiscard]] const TemplateLibrary& builtInTemplates();

// The templates the program searches with: the built-in pictures, each
// replaced by templates/<id>.bmp beside the executable where the user saved a
// usable capture of the live game there. Unusable files are ignored silently
// (`ardwyn-cli templates` says why).
[[nodiscard]] TemplateLibrary programTemplates(const std::string& executablePath);

class CBaseTemplateDlg : public CSkinDialog {
  public:
    // `platform` is the desktop the game lives on (the window system's).
    explicit CBaseTemplateDlg(Platform& platform, CWnd* parent = nullptr);
    ~CBaseTemplateDlg() override;

    // --- Supervisor operations (supervisor.cpp) ------------------------------
    void toggleAutoPlay();
    void showHint();
    void playHint();
    void monitorStep();
    void playStep();
    void armPlayTimeLimit();
    void updateStats(const ElementFlags& flags);

    // --- Commands (commands.cpp) ------------------------------------------------
    void onCollapse();
    void onOptions();
    void onRoom(bool speedy);
    void onAbout();
    void onRestore();
    void onTrayNotify(WParam id, LParam notification);
    // Unattended runs (unattended.cpp): presses AutoPlay once, the first time
    // a monitor tick knows the game area. Off unless asked for.
    bool autoPlayWhenFound = false;
    void pressAutoPlayOnceFound();

    [[nodiscard]] Platform& platform() const { return platform_; }

    // Tells the user something in the status line; the monitor's own texts
    // wait until it has shown for kNoticeMs.
    static constexpr std::uint32_t kNoticeMs = 10000;
    void showNotice(const std::string& text);

  protected:
    void DoDataExchange(CDataExchange* dx) override;
    bool OnInitDialog() override;
    LResult WindowProc(std::uint32_t message, WParam w, LParam l) override;
    bool OnCommand(int id, int code, WindowId control) override;
    void OnTimer(std::uintptr_t id) override;
    void OnPaint() override;
    int OnQueryDragIcon() override;
    void OnSysCommand(WParam id, LParam l) override;
    void OnClose() override;
    void OnCancel() override;

  private:
    // Timer handlers (supervisor.cpp).
    void onMonitorTick();
    void onPlayTick();
    void onPlayWait();
    void onHintWait();
    void onPlayTimeLimit();
    void onElapsedTick();
    void onForegroundTick();
    void onTrayHide();
    void pointerHoldRule();
    [[nodiscard]] bool bugReportWindowOpen() const;
    [[nodiscard]] bool moveKnown() const;
    [[nodiscard]] std::uint32_t playPeriodMs() const;
    std::vector<int> think(const ElementFlags& flags);
    bool play(const std::vector<int>& codes);
    // With SettledPage on: whether the pass that read `flags` may act. A
    // pass that may not arms the next look after the settle interval, or
    // stops auto-play when the same press keeps changing nothing.
    // `captured`: the tick the pass's capture was taken at.
    bool pageSettled(const ElementFlags& flags, std::uint32_t captured);
    // Tells the settle check what was just pressed.
    void notePress(const std::vector<int>& codes);
    // With SettledPage on, between the two presses of a move: looks again
    // until the page settles and tells whether it still shows the page the
    // move was chosen from (a notice may have come with the first press).
    bool stillAimed();
    void setStatus(unsigned slot, const std::string& text);
    // The status line as the monitor keeps it, unless a notice holds it.
    void setStateText(const std::string& text);
    // A support-library command, told in the status line when the library
    // could not take it.
    template <class Call>
    void handOver(Call call);
    void removeTrayIcon();
    void applyTopMost();
    // When one of the assistant's windows lies over what a pass reads, moves
    // the main dialog beside it, if the monitor's work area has room.
    void moveClearOfGame();
    // Steps of dialog initialisation (main_dialog.cpp).
    void applyStartUpSettings();
    void resetRunDisplay();
    void publishOwnWindow();
    void placeButtons();
    void applyHighDpiLayout();

    Platform& platform_;
    TemplateLibrary templates_;  // read by the game-screen object, so built first

  public:
    // Owned working objects, constructed in this order and destroyed in reverse.
    Engine engine;
    GameScreen screen;
    TanduDisplay display;
    int icon;  // application icon resource
    bool elapsedTimeEnabled = false;
    bool autoPlayPressed = false;
    bool playStepIdle = true;
    // Acting only on a settled page (SettledPage): the check, whether the
    // next play tick comes after the settle interval instead of a play step,
    // and why auto-play last stopped by itself (shown until it starts again).
    PageSettler settler;
    // Told when the engine is about to choose from the pass just read (a
    // test harness counts the misread passes acted on).
    std::function<void()> onChoosing;
    bool settleLookDue = false;
    // The last step left a move's second press out (the page no longer
    // showed what it aimed at); the last press told was a fortify move.
    bool secondPressLeftOut = false;
    bool fortifyMovePressed = false;
    std::string stopStatus;
    // When auto-play was last switched on, calendar seconds.
    std::int64_t autoPlayStart = 0;

  private:
    bool noticeShown_ = false;
    std::uint32_t noticeTick_ = 0;
};

}  // namespace ardwyn
