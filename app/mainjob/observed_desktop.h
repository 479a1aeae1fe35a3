#pragma once
// The simulated desktop with a window on the assistant's presses: a harness
// is told of every primary press just before the desktop delivers it, and
// again just after, so it can compare what the press did.

#include <functional>

#include "platform/sim/sim_desktop.h"

namespace ardwyn {

class ObservedDesktop : public SimDesktop {
  public:
    // The pointer's screen position at the press.
    std::function<void(Point screenPoint)> beforePress;
    std::function<void()> afterPress;

    void sendMouseInput(const MouseInput& input) override {
        const bool press = (input.flags & mouse_flags::kLeftDown) != 0;
        if (press && beforePress) beforePress(cursorPos());
        SimDesktop::sendMouseInput(input);
        if (press && afterPress) afterPress();
    }
};

}  // namespace ardwyn
