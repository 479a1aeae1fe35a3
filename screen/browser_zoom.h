#pragma once
// The browser's zoom levels and the zoom at which it shows one page pixel on
// one screen pixel. A browser that follows each monitor's scale draws its
// page at the monitor's scale times its zoom, so on a monitor at 150% the
// page shows pixel for pixel at a zoom of 66 2/3%. The templates were taken
// at that one-to-one size.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace ardwyn {

// The levels Ctrl+minus and Ctrl+plus step through, in thirds of a percent
// so that 33 1/3% and 66 2/3% are whole numbers: 25, 33 1/3, 50, 66 2/3, 75,
// 80, 90, 100, 110, 125, 150, 175, 200, 250, 300, 400 and 500%.
inline constexpr std::array<std::int32_t, 17> kZoomLevelThirds = {
    75, 100, 150, 200, 225, 240, 270, 300, 330, 375, 450, 525, 600, 750, 900, 1200, 1500};
// Ctrl+0 goes back to this level (100%).
inline constexpr std::size_t kDefaultZoomLevel = 7;

// Steps from the default level to the one-to-one zoom for a monitor at
// `dpi` (96 is 100%): negative for Ctrl+minus, positive for Ctrl+plus, 0 for
// none. nullopt when no level gives exactly one screen pixel per page pixel.
[[nodiscard]] std::optional<int> oneToOneZoomSteps(std::int32_t dpi);

// The monitor's scale in whole percent, rounded to the nearest.
[[nodiscard]] std::int32_t scalePercent(std::int32_t dpi);

// The nearest display scale the system offers, in percent, at which the
// browser has a one-to-one zoom: the largest not above the monitor's scale
// (a smaller scale keeps every window on the screen), or else the smallest.
[[nodiscard]] std::int32_t nearestZoomableScale(std::int32_t dpi);

// The status line for a monitor whose scale has no one-to-one zoom: the
// scale and the one to set instead, short enough for the status field
// ("Scale 175%: set 150%").
[[nodiscard]] std::string noOneToOneZoomText(std::int32_t dpi);

}  // namespace ardwyn
