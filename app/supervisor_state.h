#pragma once
// The supervisor's module-level state, gathered in one place. Everything
// here belongs to the user-interface thread; the click executor reads
// autoPlayOn through its hook on that same thread, so no atomics are needed.

#include <cstdint>
#include <string>

#include "framework/window_system.h"
#include "imaging/point.h"
#include "platform/window_id.h"
#include "screen/screen_types.h"

namespace ardwyn {

struct SupervisorState {
    // Auto-play is running. Written only by toggleAutoPlay.
    bool autoPlayOn = false;
    // The running auto-play was started by Play Hint and ends after one step.
    bool playHintMode = false;
    std::uint32_t playHintStartTick = 0;
    // The foreground keeper is in its 3-second grace period.
    bool foregroundGrace = false;
    // The play-time limit has expired: AlwaysPlayAgain is held off until
    // auto-play stops, and the user's own choice waits here meanwhile.
    bool playTimeLimitExpired = false;
    bool alwaysPlayAgainChoice = true;
    // Pointer-hold rule: where the pointer was last seen settle, and since when.
    Point holdPoint{0, 0};
    std::uint32_t holdSinceTick = 0;
    bool holdRuleStarted = false;
    // Statistics of this run, never stored.
    int gamesPlayed = 0;
    int highScore = 0;
    // The next sighting of the game-end button counts a finished game.
    bool gameEndArmed = false;
};

// What the main dialog publishes at initialisation for the other subsystems.
struct MainDialogShared {
    WindowId mainWindow = kNoWindow;
    // The two 16 x 16 icons of the options dialog's sound buttons (resource ids).
    int soundBrowseIcon = 0;
    int soundPlayIcon = 0;
    // 26 '.' characters once built.
    ElementFlags flagsTemplate;
    NotifyIconData trayIcon;
};

[[nodiscard]] SupervisorState& supervisorState();
[[nodiscard]] MainDialogShared& mainDialogShared();
// Back to the start-up values (tests run several dialogs in one process).
void resetSupervisorState();

}  // namespace ardwyn
