#include "app/elapsed_time.h"

#include <cstdio>

namespace ardwyn {

std::string formatElapsed(std::int64_t startSeconds, std::int64_t nowSeconds) {
    constexpr std::int64_t kDay = 24 * 60 * 60;
    std::int64_t span = nowSeconds - startSeconds;
    if (span < 0) span = 0;
    const std::int64_t ofDay = span % kDay;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(ofDay / 3600),
                  static_cast<int>(ofDay / 60 % 60), static_cast<int>(ofDay % 60));
    return text;
}

}  // namespace ardwyn
