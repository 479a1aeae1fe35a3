#pragma once
// The primary mouse button is the physical right one when the system swaps
// the buttons, else the physical left one.

#include "platform/platform.h"

namespace ardwyn {

[[nodiscard]] inline PhysicalButton primaryButton(const Platform& platform) {
    return platform.mouseButtonsSwapped() ? PhysicalButton::Right : PhysicalButton::Left;
}

// True while the user holds the primary mouse button down.
[[nodiscard]] inline bool isPrimaryButtonDown(const Platform& platform) {
    return platform.isPhysicalButtonDown(primaryButton(platform));
}

}  // namespace ardwyn
