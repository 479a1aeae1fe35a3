#pragma once
// Web addresses the Rooms menu opens in the default browser.

#include <string_view>

namespace ardwyn::links {

// The game site's host.
inline constexpr std::string_view kGameSiteHost = "https://www.pogo.com";
inline constexpr std::string_view kSpeedyRoomPath = "/games/risk?rule=speedy";
inline constexpr std::string_view kClassicRoomPath = "/games/risk?rule=classic";

}  // namespace ardwyn::links
