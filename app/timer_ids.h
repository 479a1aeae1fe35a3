#pragma once
// The main dialog's window timers and their fixed periods. Id 111 is unused.

#include <cstdint>

namespace ardwyn::timers {

inline constexpr std::uintptr_t TIMER_TRAY_HIDE = 103;
inline constexpr std::uintptr_t TIMER_MONITOR = 104;
inline constexpr std::uintptr_t TIMER_PLAY = 105;
inline constexpr std::uintptr_t TIMER_PLAY_TIME = 106;
inline constexpr std::uintptr_t TIMER_ELAPSED = 107;
inline constexpr std::uintptr_t TIMER_ELAPSED_ENABLE = 108;
inline constexpr std::uintptr_t TIMER_FOREGROUND = 109;
inline constexpr std::uintptr_t TIMER_HINT_WAIT = 110;
inline constexpr std::uintptr_t TIMER_PLAY_WAIT = 112;

inline constexpr std::uint32_t kTrayHideMs = 100;
inline constexpr std::uint32_t kMonitorMs = 500;
inline constexpr std::uint32_t kFirstPlayMs = 500;
inline constexpr std::uint32_t kElapsedMs = 1000;
inline constexpr std::uint32_t kElapsedEnableMs = 60000;
inline constexpr std::uint32_t kForegroundMs = 500;
inline constexpr std::uint32_t kForegroundGraceMs = 3000;
inline constexpr std::uint32_t kEngineWaitMs = 20;

}  // namespace ardwyn::timers
