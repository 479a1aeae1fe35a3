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

std::int32_t clampedAdd(std::int32_t pos, std::int32_t delta, std::int32_t low, std::int32_t high) {
    const std::int64_t moved = std::int64_t{pos} + delta;
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(moved, low, std::max<std::int64_t>(low, high - 1)));
}

std::int64_t overlapArea(const WindowRect& a, const WindowRect& b) {
    const std::int64_t w = std::int64_t{std::min(a.right, b.right)} - std::max(a.left, b.left);
    const std::int64_t h = std::int64_t{std::min(a.bottom, b.bottom)} - std::max(a.top, b.top);
    return w > 0 && h > 0 ? w * h : 0;
}

// Squared distance from a point to the nearest pixel of a rectangle.
std::int64_t distanceSquared(const WindowRect& r, Point p) {
    const std::int64_t dx = p.x < r.left     ? std::int64_t{r.left} - p.x
                            : p.x >= r.right ? std::int64_t{p.x} - r.right + 1
                                             : 0;
    const std::int64_t dy = p.y < r.top       ? std::int64_t{r.top} - p.y
                            : p.y >= r.bottom ? std::int64_t{p.y} - r.bottom + 1
                                              : 0;
    return dx * dx + dy * dy;
}

}  // namespace

void SimDesktop::sendMouseInput(const MouseInput& input) {
    if ((input.flags & mouse_flags::kMove) != 0) {
        const WindowRect desk = virtualScreen();
        if ((input.flags & mouse_flags::kAbsolute) != 0) {
            const bool wholeDesk = (input.flags & mouse_flags::kVirtualDesk) != 0;
            const WindowRect span = wholeDesk ? desk : WindowRect::at({0, 0}, screenSize_);
            cursor_ = {span.left + fromNormalised(input.dx, span.width()),
                       span.top + fromNormalised(input.dy, span.height())};
        } else {
            cursor_ = {clampedAdd(cursor_.x, input.dx, desk.left, desk.right),
                       clampedAdd(cursor_.y, input.dy, desk.top, desk.bottom)};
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

void SimDesktop::setMonitors(std::vector<MonitorInfo> monitors) {
    monitors_ = std::move(monitors);
    for (const MonitorInfo& m : monitors_) {
        if (m.primary) screenSize_ = m.rect.size();
    }
}

std::vector<MonitorInfo> SimDesktop::monitors() const {
    if (!monitors_.empty()) return monitors_;
    const WindowRect screen = WindowRect::at({0, 0}, screenSize_);
    return {MonitorInfo{screen, workArea_.empty() ? screen : workArea_, screenDpi_.width, true}};
}

WindowRect SimDesktop::virtualScreen() const {
    const std::vector<MonitorInfo> all = monitors();
    WindowRect box = all.front().rect;
    for (const MonitorInfo& m : all) {
        box = {std::min(box.left, m.rect.left), std::min(box.top, m.rect.top),
               std::max(box.right, m.rect.right), std::max(box.bottom, m.rect.bottom)};
    }
    return box;
}

MonitorInfo SimDesktop::monitorOf(WindowId window) const {
    return monitorNearest(windowRect(window));
}

WindowRect SimDesktop::workArea(const WindowRect& rect) const {
    const MonitorInfo monitor = monitorNearest(rect);
    return monitor.workArea.empty() ? monitor.rect : monitor.workArea;
}

// As the real desktop answers for a rectangle: the monitor it overlaps most,
// and off every monitor the one nearest its centre.
MonitorInfo SimDesktop::monitorNearest(const WindowRect& r) const {
    const std::vector<MonitorInfo> all = monitors();
    const MonitorInfo* best = &all.front();
    std::int64_t bestArea = -1;
    for (const MonitorInfo& m : all) {
        if (const std::int64_t area = overlapArea(m.rect, r); area > bestArea) {
            best = &m;
            bestArea = area;
        }
    }
    if (bestArea > 0) return *best;
    const Point centre{static_cast<std::int32_t>((std::int64_t{r.left} + r.right) / 2),
                       static_cast<std::int32_t>((std::int64_t{r.top} + r.bottom) / 2)};
    std::int64_t bestDistance = -1;
    for (const MonitorInfo& m : all) {
        if (const std::int64_t d = distanceSquared(m.rect, centre);
            bestDistance < 0 || d < bestDistance) {
            best = &m;
            bestDistance = d;
        }
    }
    return *best;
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
