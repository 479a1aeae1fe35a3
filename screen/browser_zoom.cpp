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

std::int32_t nearestZoomableScale(std::int32_t dpi) {
    // The scales the system offers, in percent.
    constexpr std::array<std::int32_t, 12> kOffered = {100, 125, 150, 175, 200, 225,
                                                       250, 300, 350, 400, 450, 500};
    const std::int32_t scale = scalePercent(dpi);
    std::int32_t below = 0;
    std::int32_t above = 0;
    for (const std::int32_t offered : kOffered) {
        if (!oneToOneZoomSteps(offered * kUnscaledDpi / 100)) continue;
        if (offered <= scale) below = offered;
        if (offered > scale && above == 0) above = offered;
    }
    return below != 0 ? below : above;
}

std::string noOneToOneZoomText(std::int32_t dpi) {
    return "Scale " + std::to_string(scalePercent(dpi)) + "%: set " +
           std::to_string(nearestZoomableScale(dpi)) + "%";
}

}  // namespace ardwyn
