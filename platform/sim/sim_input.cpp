// The simulated desktop's input, clock, shell and sound: everything is
// recorded so tests can look at it afterwards, and pointer buttons reach the
// window under the pointer the way the real desktop would deliver them.

#include <algorithm>

#include "platform/sim/sim_desktop.h"

namespace ardwyn {

namespace {

// Absolute input spans 0..65535 across the screen; the nearest pixel wins, so
// a caller that truncates when normalising still lands on the pixel it meant.
std::int32_t fromNormalised(std::int32_t v, std::int32_t screenSide) {
    if (screenSide <= 1) return 0;
    const std::int64_t clamped = std::clamp<std::int64_t>(v, 0, 65535);
    return static_cast<std::int32_t>((clamped * (screenSide - 1) + 32767) / 65535);
}

std::int32_t clampedAdd(std::int32_t pos, std::int32_t delta, std::int32_t screenSide) {
    const std::int64_t moved = std::int64_t{pos} + delta;
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(moved, 0, std::max<std::int64_t>(0, screenSide - 1)));
}

}  // namespace

void SimDesktop::sendMouseInput(const MouseInput& input) {
    if ((input.flags & mouse_flags::kMove) != 0) {
        if ((input.flags & mouse_flags::kAbsolute) != 0) {
            cursor_ = {fromNormalised(input.dx, screenSize_.width),
                       fromNormalised(input.dy, screenSize_.height)};
        } else {
            cursor_ = {clampedAdd(cursor_.x, input.dx, screenSize_.width),
                       clampedAdd(cursor_.y, input.dy, screenSize_.height)};
        }
    }
    RecordedInput event;
    event.mouse = input;
    event.time = tick_;
    event.pointer = cursor_;
    inputEvents_.push_back(event);

    struct ButtonFlag {
        std::uint32_t flag;
        ClickButton button;
        bool down;
    };
    static constexpr ButtonFlag kButtons[] = {
        {mouse_flags::kLeftDown, ClickButton::Left, true},
        {mouse_flags::kLeftUp, ClickButton::Left, false},
        {mouse_flags::kRightDown, ClickButton::Right, true},
        {mouse_flags::kRightUp, ClickButton::Right, false},
    };
    for (const ButtonFlag& b : kButtons) {
        if ((input.flags & b.flag) == 0) continue;
        // The asynchronous state follows injected presses like real ones.
        (b.button == ClickButton::Left ? leftDown_ : rightDown_) = b.down;
        // Injected buttons are physical ones: a swapped desktop turns them round.
        ClickButton seen = b.button;
        if (buttonsSwapped_)
            seen = seen == ClickButton::Left ? ClickButton::Right : ClickButton::Left;
        deliverButton(seen, b.down);
    }
}

void SimDesktop::deliverButton(ClickButton button, bool down) {
    const WindowId target = windowFromPoint(cursor_);
    const Window* w = find(target);
    if (w == nullptr || !w->onMouse) return;
    // The callback may reshape the desktop; call a copy.
    const MouseCallback onMouse = w->onMouse;
    onMouse({cursor_.translated(-w->rect.left, -w->rect.top), button, down});
}

void SimDesktop::sendKeyInput(const KeyInput& input) {
    RecordedInput event;
    event.isKey = true;
    event.key = input;
    event.time = tick_;
    event.pointer = cursor_;
    inputEvents_.push_back(event);

    const Window* w = find(foreground_);
    if (w == nullptr || !w->onKey) return;
    const KeyCallback onKey = w->onKey;
    onKey(input);
}

void SimDesktop::setPhysicalButtonDown(PhysicalButton button, bool down) {
    (button == PhysicalButton::Left ? leftDown_ : rightDown_) = down;
}

bool SimDesktop::isPhysicalButtonDown(PhysicalButton button) const {
    return button == PhysicalButton::Left ? leftDown_ : rightDown_;
}

void SimDesktop::advance(std::uint32_t ms) {
    tick_ += ms;  // wraps at 2^32 like the real counter
    calendarMs_ += ms;
}

void SimDesktop::sleepMs(std::uint32_t ms) {
    advance(ms);
    if (!idleHook_ || inIdleHook_) return;
    inIdleHook_ = true;
    const std::function<void()> hook = idleHook_;
    hook();
    inIdleHook_ = false;
}

bool SimDesktop::playSoundAsync(const std::string& path) {
    soundsPlayed_.push_back(path);
    return soundResult_;
}

bool SimDesktop::shellOpen(const std::string& target) {
    shellOpened_.push_back(target);
    return shellOpenResult_;
}

}  // namespace ardwyn
