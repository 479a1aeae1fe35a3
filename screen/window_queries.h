#pragma once
// Questions about the desktop's windows that game window discovery and the
// click executor ask: which top-level windows could show the game, which
// descendant holds a browser's page area, and the small geometry of outer
// window rectangles. Free functions on the platform; no state.

#include <string>
#include <string_view>
#include <vector>

#include "base/point.h"
#include "platform/platform.h"

namespace ardwyn {

// How many characters of a top-level window's title and class are read
// while enumerating candidates, and of a descendant's class or title.
inline constexpr std::size_t kCandidateTitleChars = 250;
inline constexpr std::size_t kCandidateClassChars = 100;
inline constexpr std::size_t kDescendantNameChars = 16768;

// Desktop, shell and tool windows that never show the game: true when the
// class contains one of the known class substrings (case-sensitive) or the
// title contains "Microsoft Store".
[[nodiscard]] bool isSkippedWindowClass(std::string_view className, std::string_view title);

// Top-level windows that could show the game, top of the stacking order
// first: visible, not minimised, titled, not skipped, and larger than
// 450 x 400 outer pixels.
[[nodiscard]] std::vector<WindowId> candidateWindows(const Platform& platform);

// The first descendant (in enumeration order) whose class name, or title,
// contains every string of allOf and none of noneOf; kNoWindow when none.
// With caseSensitive off the comparison ignores ASCII letter case.
[[nodiscard]] WindowId findDescendantByClass(const Platform& platform, WindowId window,
                                             const std::vector<std::string>& allOf,
                                             const std::vector<std::string>& noneOf,
                                             bool caseSensitive);
[[nodiscard]] WindowId findDescendantByText(const Platform& platform, WindowId window,
                                            const std::vector<std::string>& allOf,
                                            const std::vector<std::string>& noneOf,
                                            bool caseSensitive);

// A point of the window's outer rectangle (origin at its top-left corner)
// in screen pixels.
[[nodiscard]] Point windowToScreen(const Platform& platform, WindowId window, Point windowPoint);

// The top-level window that contains the window: parents (owners for owned
// pop-ups) are followed until none is left or the desktop is reached.
// kNoWindow for kNoWindow.
[[nodiscard]] WindowId topLevelAncestor(const Platform& platform, WindowId window);

// 0 <= x <= right - left and 0 <= y <= bottom - top of the outer rectangle,
// so both far edges count as inside.
[[nodiscard]] bool isInsideWindow(const Platform& platform, WindowId window, Point windowPoint);

}  // namespace ardwyn
