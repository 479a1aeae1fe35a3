// The supervisor cycle: every timer of the main dialog and the operations
// they run. All of it runs on the user-interface thread; the engine's worker
// is only ever polled (engineBusy), never waited for.

#include <cmath>

#include "app/elapsed_time.h"
#include "app/known_press.h"
#include "app/main_dialog.h"
#include "app/supervisor_state.h"
#include "app/support_library.h"
#include "app/timer_ids.h"
#include "board/board_state.h"
#include "input/click_executor.h"
#include "input/mouse.h"
#include "platform/primary_button.h"
#include "resources/ui/resource_ids.h"
#include "screen/browser_zoom.h"
#include "screen/own_window_cover.h"
#include "settings/settings.h"

namespace ardwyn {

using namespace timers;

namespace {

constexpr std::uint32_t kPlayHintGiveUpMs = 3000;
constexpr std::uint32_t kPointerHoldMs = 3000;
constexpr double kPointerHoldReach = 15.0;
constexpr int kPointerNudge = 25;

// Status texts of acting only on a settled page, short enough for the
// status line's first field: the page keeps changing, and auto-play stopped
// because the same click kept changing nothing.
constexpr const char* kPageUnsettledStatus = "Page still changing";
constexpr const char* kPressNoChangeStatus = "Clicks had no effect";

// Play-time limits by PlayTime index; index 6 ("Never Stop") has none.
constexpr std::uint32_t kPlayTimeLimitsMs[] = {3600000u,  7200000u,  14400000u,
                                               28800000u, 57600000u, 86400000u};

// Handles the window messages that came in while a step waits between its
// presses, so timers and buttons stay live.
void pumpWindowMessages() {
    if (WindowSystem* system = windowSystem()) system->pumpMessages();
}

}  // namespace

// --- Helpers -------------------------------------------------------------------------

void CBaseTemplateDlg::setStatus(unsigned slot, const std::string& text) {
    setStatusText(slot, text.c_str(), true);
}

void CBaseTemplateDlg::showNotice(const std::string& text) {
    noticeShown_ = true;
    noticeTick_ = platform_.tickCount();
    setStatus(0, text);
}

void CBaseTemplateDlg::setStateText(const std::string& text) {
    if (noticeShown_ && platform_.tickCount() - noticeTick_ < kNoticeMs) return;
    noticeShown_ = false;
    setStatus(0, text);
}

bool CBaseTemplateDlg::moveKnown() const {
    const Point p = movePoint(0);
    return p.x > -1 && p.y > -1;
}

std::uint32_t CBaseTemplateDlg::playPeriodMs() const {
    return playPaceMs(settings());
}

std::vector<int> CBaseTemplateDlg::think(const ElementFlags& flags) {
    // The setting as loaded now; a pass keeps the chooser it started with.
    setEngineStrategy(settings().Strategy == kStrategyStrong ? EngineStrategy::Strong
                                                             : EngineStrategy::Standard);
    std::vector<int> codes = engine.think(flags);
    // A worker may finish between think's answer (nothing yet, it was busy)
    // and the caller's look at engineBusy; its move would then be lost for
    // this step, so it is taken now.
    if (codes.empty() && !isEngineBusy() && moveKnown()) codes = {MOVE_CODE};
    return codes;
}

bool CBaseTemplateDlg::play(const std::vector<int>& codes) {
    ExecutorHooks hooks;
    hooks.autoPlayOn = [] { return supervisorState().autoPlayOn; };
    hooks.pumpMessages = pumpWindowMessages;
    secondPressLeftOut = false;
    if (settings().SettledPage == 1) hooks.beforeSecondPress = [this] { return stillAimed(); };
    return playActions(screen, codes, hooks);
}

bool CBaseTemplateDlg::stillAimed() {
    const std::uint32_t start = platform_.tickCount();
    while (supervisorState().autoPlayOn) {
        waitPumping(platform_, kSettleIntervalMs, pumpWindowMessages);
        const std::uint32_t captured = platform_.tickCount();
        const ElementFlags flags = screen.readScreenState();
        const PageLook look = lookOfPass(screen, flags, captured);
        // Asked before the judgement, which makes a settled look the one acted on.
        const bool aimed = settler.sameReadingAsActed(look);
        const SettleVerdict verdict = settler.judge(look);
        if (verdict == SettleVerdict::Act) {
            secondPressLeftOut = !aimed;
            return aimed;
        }
        // A page that does not settle soon is left to the next play step,
        // which looks at it afresh and chooses again.
        if (verdict == SettleVerdict::StopPlay || look.tick - start >= kPressShowMs) break;
    }
    secondPressLeftOut = true;
    return false;
}

bool CBaseTemplateDlg::pageSettled(const ElementFlags& flags, std::uint32_t captured) {
    switch (settler.judge(lookOfPass(screen, flags, captured))) {
        case SettleVerdict::Act:
            return true;
        case SettleVerdict::Wait:
            settleLookDue = true;
            return false;
        case SettleVerdict::StopPlay:
            if (supervisorState().autoPlayOn) toggleAutoPlay();
            stopStatus = kPressNoChangeStatus;
            setStateText(stopStatus);
            return false;
    }
    return false;
}

void CBaseTemplateDlg::notePress(const std::vector<int>& codes) {
    // A move cut short is no press to check: its first press only chose.
    if (settings().SettledPage != 1 || codes.empty() || secondPressLeftOut) return;
    fortifyMovePressed = codes == std::vector<int>{MOVE_CODE} && gamePhase() == kPhaseFortify;
    std::string target;
    for (const int code : codes) {
        target += std::to_string(code) + ' ';
        if (code != MOVE_CODE) continue;
        for (int entry = 0; entry < 2; ++entry) {
            const Point p = movePoint(entry);
            target += std::to_string(p.x) + ',' + std::to_string(p.y) + ' ';
        }
    }
    const std::uint32_t now = platform_.tickCount();
    settler.pressing(target, now, now + playPeriodMs(), knownPressEffect(codes));
    // Looked at again soon: the quiet a settled page needs then starts
    // within the play step instead of after it.
    settleLookDue = true;
}

bool CBaseTemplateDlg::bugReportWindowOpen() const {
    for (const WindowId window : platform_.topLevelWindows()) {
        if (platform_.className(window, 255) == kBugReportWindowClass &&
            platform_.windowText(window, 255) == kBugReportWindowTitle) {
            return true;
        }
    }
    return false;
}

// --- Timer dispatch -----------------------------------------------------------------

void CBaseTemplateDlg::OnTimer(std::uintptr_t id) {
    switch (id) {
        case TIMER_TRAY_HIDE:
            onTrayHide();
            break;
        case TIMER_MONITOR:
            onMonitorTick();
            pressAutoPlayOnceFound();
            break;
        case TIMER_PLAY:
            onPlayTick();
            break;
        case TIMER_PLAY_TIME:
            onPlayTimeLimit();
            break;
        case TIMER_ELAPSED:
            onElapsedTick();
            break;
        case TIMER_ELAPSED_ENABLE:
            KillTimer(TIMER_ELAPSED_ENABLE);
            elapsedTimeEnabled = true;
            break;
        case TIMER_FOREGROUND:
            onForegroundTick();
            break;
        case TIMER_HINT_WAIT:
            onHintWait();
            break;
        case TIMER_PLAY_WAIT:
            onPlayWait();
            break;
        default:
            CSkinDialog::OnTimer(id);
            break;
    }
}

// --- Monitor ---------------------------------------------------------------------

void CBaseTemplateDlg::onMonitorTick() {
    KillTimer(TIMER_MONITOR);
    if (!bugReportWindowOpen()) {
        if (screen.isGameAreaKnown() || screen.locateGame()) {
            monitorStep();
        } else if (!screen.hasGameWindow()) {
            setStateText("Game Not Found");
        } else if (screen.discovery.unmatchedScaleDpi != 0) {
            setStateText(noOneToOneZoomText(screen.discovery.unmatchedScaleDpi));
        } else if (screen.discovery.zoomResetPending) {
            setStateText("searching for game area");
        } else {
            setStateText("Searching for game area");
        }
    }
    SetTimer(TIMER_MONITOR, kMonitorMs);
}

void CBaseTemplateDlg::monitorStep() {
    if (!supervisorState().autoPlayOn) {
        const ElementFlags flags = screen.readScreenState();
        updateStats(flags);
        display.setFlags(flags);
        if (settings().AlwaysHint) display.setHints(think(flags));
    }
    if (screen.ownWindowOverGame) {
        setStateText(std::string(kOwnWindowOverGameText));
    } else if (isEngineBusy()) {
        setStateText("Thinking...");
    } else if (supervisorState().autoPlayOn) {
        setStateText(settler.reportUnsettled() ? kPageUnsettledStatus : "Playing...");
    } else if (!stopStatus.empty()) {
        setStateText(stopStatus);
    } else {
        setStateText("Monitoring game...");
    }
}

// --- Play ------------------------------------------------------------------------------

void CBaseTemplateDlg::onPlayTick() {
    KillTimer(TIMER_PLAY);
    if (playStepIdle) playStep();
    // Only a running auto-play is stopped: toggling an idle one would try
    // to start it again on a freshly found window.
    if (!screen.hasGameWindow() && supervisorState().autoPlayOn) toggleAutoPlay();
    pointerHoldRule();
    // An unsettled page is looked at again soon, not a whole play step later.
    if (supervisorState().autoPlayOn) {
        SetTimer(TIMER_PLAY,
                 settleLookDue ? settler.nextLookInMs(platform_.tickCount()) : playPeriodMs());
    }
    settleLookDue = false;
}

void CBaseTemplateDlg::playStep() {
    SupervisorState& state = supervisorState();
    const std::uint32_t captured = platform_.tickCount();
    const ElementFlags flags = screen.readScreenState();
    // An unsettled pass changes nothing: no statistics, preview or click.
    if (settings().SettledPage == 1 && !pageSettled(flags, captured)) return;
    updateStats(flags);
    display.setFlags(flags);
    if (!settings().AlwaysPlayAgain && flags.seen(GameEndButton)) {
        if (state.autoPlayOn) toggleAutoPlay();
        return;
    }
    playStepIdle = false;
    if (onChoosing) onChoosing();
    // A fortify move the page showed no change for (the game refused it) is
    // not played again: the fortify phase ends through its button, as a
    // user's would.
    const bool endFortify = settings().SettledPage == 1 && fortifyMovePressed &&
                            settler.lastPressChangedNothing() && gamePhase() == kPhaseFortify &&
                            flags.seen(FortifyPhaseButton);
    const std::vector<int> codes = endFortify ? std::vector<int>{FortifyPhaseButton} : think(flags);
    if (isEngineBusy()) {
        SetTimer(TIMER_PLAY_WAIT, kEngineWaitMs);
        return;
    }
    playStepIdle = play(codes);
    notePress(codes);
    if (state.playHintMode) {
        const std::uint32_t waited = platform_.tickCount() - state.playHintStartTick;
        if (!codes.empty() || waited >= kPlayHintGiveUpMs) toggleAutoPlay();
    }
}

void CBaseTemplateDlg::onPlayWait() {
    if (isEngineBusy()) return;
    KillTimer(TIMER_PLAY_WAIT);
    // Refreshes the window, the capture and the element rectangles before
    // anything is clicked; the flags themselves are not needed, unless only a
    // settled page is acted on: then a page that changed while the worker
    // thought is looked at again before its move is played.
    const ElementFlags flags = screen.readScreenState();
    const bool changed = settings().SettledPage == 1 &&
                         !settler.sameAsActed(lookOfPass(screen, flags, platform_.tickCount()));
    if (moveKnown() && !changed) {
        if (supervisorState().autoPlayOn) {
            play({MOVE_CODE});
            notePress({MOVE_CODE});
        }
        if (supervisorState().playHintMode) toggleAutoPlay();
    }
    playStepIdle = true;
    if (supervisorState().autoPlayOn) {
        SetTimer(TIMER_PLAY, changed || settleLookDue ? kSettleIntervalMs : playPeriodMs());
    }
    settleLookDue = false;
}

// --- Hints -------------------------------------------------------------------------------

void CBaseTemplateDlg::showHint() {
    if (!screen.isGameAreaKnown() || supervisorState().autoPlayOn || !playStepIdle) return;
    const ElementFlags flags = screen.readScreenState();
    display.setFlags(flags);
    updateStats(flags);
    const std::vector<int> codes = think(flags);
    if (isEngineBusy()) {
        SetTimer(TIMER_HINT_WAIT, kEngineWaitMs);
    } else {
        display.setHints(codes);
    }
}

void CBaseTemplateDlg::onHintWait() {
    if (isEngineBusy()) return;
    KillTimer(TIMER_HINT_WAIT);
    const ElementFlags flags = screen.readScreenState();
    if (moveKnown()) {
        display.setFlags(flags);
        display.setHints({MOVE_CODE});
    }
}

void CBaseTemplateDlg::playHint() {
    SupervisorState& state = supervisorState();
    if (!screen.isGameAreaKnown() || state.autoPlayOn || !playStepIdle) return;
    state.playHintStartTick = platform_.tickCount();
    state.playHintMode = true;
    toggleAutoPlay();
    // A refused start (the game area was lost meanwhile) must not leave the
    // mode behind: the next AutoPlay would run as a one-step Play Hint.
    if (!state.autoPlayOn) state.playHintMode = false;
}

// --- Auto-play switch -----------------------------------------------------------------

void CBaseTemplateDlg::toggleAutoPlay() {
    SupervisorState& state = supervisorState();
    if (!state.autoPlayOn && !screen.locateGame()) return;
    state.autoPlayOn = !state.autoPlayOn;
    const bool on = state.autoPlayOn;
    if (on) moveClearOfGame();
    if (on && !state.playHintMode) {
        const Point p = platform_.cursorPos();
        moveMouseAbsolute(platform_, Point{p.x, p.y - kPointerNudge});
    }
    if (!on) state.playHintMode = false;
    settler.reset();
    settleLookDue = false;
    fortifyMovePressed = false;
    if (on) stopStatus.clear();

    if (on) {
        SetTimer(TIMER_PLAY, kFirstPlayMs);
        armPlayTimeLimit();
        autoPlayStart = platform_.calendarSeconds();
        SetTimer(TIMER_ELAPSED, kElapsedMs);
    } else {
        KillTimer(TIMER_PLAY);
        KillTimer(TIMER_PLAY_TIME);
        KillTimer(TIMER_ELAPSED);
    }

    Settings& values = settings();
    if (!on && state.playTimeLimitExpired) {
        state.playTimeLimitExpired = false;
        values.AlwaysPlayAgain = state.alwaysPlayAgainChoice;
    }
    applyPlayAgainCorrection(values);

    if (on) {
        if (!screen.isGameWindowForeground()) screen.bringGameWindowToFront();
        SetTimer(TIMER_FOREGROUND, kForegroundMs);
    } else {
        KillTimer(TIMER_FOREGROUND);
    }
    setAutoPlayLook(on);
}

void CBaseTemplateDlg::moveClearOfGame() {
    if (!screen.ownWindowOverReadArea()) return;
    const WindowRect window = GetWindowRect();
    if (const std::optional<WindowRect> clear =
            placeClearOf(window, screen.readAreaOnScreen(), platform_.workArea(window))) {
        MoveWindow(clear->left, clear->top, clear->width(), clear->height(), true);
        screen.ownWindowOverGame = screen.ownWindowOverReadArea();
    }
}

void CBaseTemplateDlg::armPlayTimeLimit() {
    const int playTime = settings().PlayTime;
    if (playTime >= 0 && playTime < kPlayTimeNeverStop) {
        SetTimer(TIMER_PLAY_TIME, kPlayTimeLimitsMs[playTime]);
    } else if (playTime == kPlayTimeNeverStop) {
        KillTimer(TIMER_PLAY_TIME);
    }
}

void CBaseTemplateDlg::onPlayTimeLimit() {
    KillTimer(TIMER_PLAY_TIME);
    // The game in progress is played to its end; playStep stops at the
    // game-end screen, and stopping turns AlwaysPlayAgain back on.
    SupervisorState& state = supervisorState();
    state.playTimeLimitExpired = true;
    state.alwaysPlayAgainChoice = settings().AlwaysPlayAgain;
    settings().AlwaysPlayAgain = false;
}

void CBaseTemplateDlg::onElapsedTick() {
    if (!elapsedTimeEnabled) return;
    setStatus(1, formatElapsed(autoPlayStart, platform_.calendarSeconds()));
}

// --- Keeping the game in front, and handing control back ------------------------------

void CBaseTemplateDlg::onForegroundTick() {
    SupervisorState& state = supervisorState();
    KillTimer(TIMER_FOREGROUND);
    if (screen.isGameWindowForeground() || isPrimaryButtonDown(platform_)) {
        SetTimer(TIMER_FOREGROUND, kForegroundMs);
    } else if (!state.foregroundGrace) {
        state.foregroundGrace = true;
        SetTimer(TIMER_FOREGROUND, kForegroundGraceMs);
    } else {
        screen.bringGameWindowToFront();
        state.foregroundGrace = false;
        SetTimer(TIMER_FOREGROUND, kForegroundMs);
    }
}

void CBaseTemplateDlg::pointerHoldRule() {
    SupervisorState& state = supervisorState();
    const std::uint32_t now = platform_.tickCount();
    if (!state.holdRuleStarted) {
        state.holdRuleStarted = true;
        state.holdSinceTick = now;
    }
    if (!(isPrimaryButtonDown(platform_) && state.autoPlayOn)) {
        state.holdSinceTick = now;
        return;
    }
    const Point p = platform_.cursorPos();
    const double dx = static_cast<double>(p.x) - static_cast<double>(state.holdPoint.x);
    const double dy = static_cast<double>(p.y) - static_cast<double>(state.holdPoint.y);
    if (std::sqrt(dx * dx + dy * dy) > kPointerHoldReach) {
        state.holdPoint = p;
        state.holdSinceTick = now;
    }
    if (now - state.holdSinceTick >= kPointerHoldMs) {
        const WindowId under = CWnd::WindowFromPoint(platform_.cursorPos());
        CWnd* autoPlay = GetDlgItem(ui::ids::kAutoPlayButton);
        if (autoPlay == nullptr || under != autoPlay->GetSafeHwnd()) toggleAutoPlay();
    }
}

// --- Statistics -----------------------------------------------------------------------------

void CBaseTemplateDlg::updateStats(const ElementFlags& flags) {
    SupervisorState& state = supervisorState();
    if (flags.seen(GameEndButton)) {
        if (!state.gameEndArmed) return;
        state.gameEndArmed = false;
        if (!screen.search.anchorInLeftThird) ++state.gamesPlayed;
        int score = screen.readScore();
        if (score < 0) score = 0;
        if (score > state.highScore) state.highScore = score;
        setStatus(2, "Games: " + std::to_string(state.gamesPlayed));
        setStatus(3, "HiScore: " + std::to_string(state.highScore));
    } else if (screen.isGameWindowForeground()) {
        state.gameEndArmed = true;
    }
}

}  // namespace ardwyn
