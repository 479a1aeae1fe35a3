#include "screen/browser_zoom.h"

#include "platform/platform.h"

namespace ardwyn {

std::optional<int> oneToOneZoomSteps(std::int32_t dpi) {
    // dpi / 96 x level / 300 = 1 exactly, in integers.
    constexpr std::int64_t kOneToOne = std::int64_t{kUnscaledDpi} * 300;
    for (std::size_t i = 0; i < kZoomLevelThirds.size(); ++i) {
        if (std::int64_t{dpi} * kZoomLevelThirds[i] == kOneToOne)
            return static_cast<int>(i) - static_cast<int>(kDefaultZoomLevel);
    }
    return std::nullopt;
}

std::int32_t scalePercent(std::int32_t dpi) {
    if (dpi <= 0) return 0;
    return static_cast<std::int32_t>((std::int64_t{dpi} * 100 + kUnscaledDpi / 2) / kUnscaledDpi);
}

std::string noOneToOneZoomText(std::int32_t dpi) {
    return "Display scale " + std::to_string(scalePercent(dpi)) +
           "% not supported: set 100, 125, 150, 200 or 300%";
}

}  // namespace ardwyn
