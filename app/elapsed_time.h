#pragma once
// The elapsed auto-play time as the status slot shows it.

#include <cstdint>
#include <string>

namespace ardwyn {

// "HH:MM:SS" of (now - start) taken as a time of day, so the hours wrap after
// 24: 25 hours show as "01:00:00". A negative span (the clock was set back)
// shows as "00:00:00".
[[nodiscard]] std::string formatElapsed(std::int64_t startSeconds, std::int64_t nowSeconds);

}  // namespace ardwyn
