#pragma once
// The supervisor's module-level state, gathered in one place. Everything
// here belongs to the user-interface thread; the click executor reads
// autoPlayOn through its hook on that same thread, so no atomics are needed.

#include <cstdint>

#include "base/point.h"
#include "base/window_id.h"
#include "framework/window_system.h"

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

// What the main dialog keeps for the whole process: the tray icon's record,
// filled at initialisation and used whenever the icon is added or removed.
struct MainDialogShared {
    NotifyIconData trayIcon;
};

[[nodiscard]] SupervisorState& supervisorState();
[[nodiscard]] MainDialogShared& mainDialogShared();
// Back to the start-up values (tests run several dialogs in one process).
void resetSupervisorState();

}  // namespace ardwyn
