#include "input/mouse.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/random.h"
#include "screen/window_queries.h"

namespace ardwyn {

namespace {

constexpr double kNormalisedMax = 65535.0;

// Truncates towards zero. A screen of one pixel has nowhere to go but 0, and
// a point far off the screen stays at the edge of the range instead of
// overflowing the conversion.
std::int32_t normalise(std::int32_t pixel, std::int32_t screenExtent) {
    const std::int32_t last = screenExtent - 1;
    if (last <= 0) return 0;
    const double scaled = (kNormalisedMax / last) * pixel;
    const double limited =
        std::clamp(scaled, static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                   static_cast<double>(std::numeric_limits<std::int32_t>::max()));
    return static_cast<std::int32_t>(std::trunc(limited));
}

// A random offset in [0, span). An empty or inverted span has no inner
// point, so the near edge itself is taken.
std::int32_t jitter(std::int32_t from, std::int32_t to) {
    const std::int64_t span = static_cast<std::int64_t>(to) - from;
    if (span <= 0) return from;
    return static_cast<std::int32_t>(from + nextRandom() % span);
}

}  // namespace

MouseInput absoluteMoveInput(const Platform& platform, Point screenPoint) {
    const Size screen = platform.screenSize();
    const WindowRect desk = platform.virtualScreen();
    if (desk == WindowRect::at({0, 0}, screen)) {
        return MouseInput{normalise(screenPoint.x, screen.width),
                          normalise(screenPoint.y, screen.height),
                          mouse_flags::kMove | mouse_flags::kAbsolute};
    }
    // More than one monitor: the range spans the virtual screen from its own
    // top-left corner, which may lie left of or above the primary screen.
    const auto offset = [](std::int32_t pixel, std::int32_t origin) {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(
            std::int64_t{pixel} - origin, std::numeric_limits<std::int32_t>::min(),
            std::numeric_limits<std::int32_t>::max()));
    };
    return MouseInput{normalise(offset(screenPoint.x, desk.left), desk.width()),
                      normalise(offset(screenPoint.y, desk.top), desk.height()),
                      mouse_flags::kMove | mouse_flags::kAbsolute | mouse_flags::kVirtualDesk};
}

void moveMouseAbsolute(Platform& platform, Point screenPoint) {
    platform.sendMouseInput(absoluteMoveInput(platform, screenPoint));
}

bool clickInRect(Platform& platform, WindowId window, const Rect& rect, std::uint32_t restoreMs,
                 std::uint32_t settleMs) {
    // With swapped buttons the primary button is the right one.
    const bool swapped = platform.mouseButtonsSwapped();
    const std::uint32_t downFlag = swapped ? mouse_flags::kRightDown : mouse_flags::kLeftDown;
    const std::uint32_t upFlag = swapped ? mouse_flags::kRightUp : mouse_flags::kLeftUp;

    const Point target{jitter(rect.left, rect.right), jitter(rect.top, rect.bottom)};
    if (!platform.isWindow(window)) return false;
    // A press goes to whatever window shows at the point. When another one
    // covers it (the assistant's own top-most dialog, say), it would be
    // clicked instead of the game: nothing is sent then.
    const Point onScreen = windowToScreen(platform, window, target);
    if (topLevelAncestor(platform, platform.windowFromPoint(onScreen)) !=
        topLevelAncestor(platform, window))
        return false;

    const Point saved = platform.cursorPos();
    moveMouseAbsolute(platform, onScreen);
    if (settleMs > 0) platform.sleepMs(settleMs);

    platform.sendMouseInput(MouseInput{0, 0, downFlag});
    platform.sleepMs(8 + static_cast<std::uint32_t>(nextRandom() % 8));
    platform.sendMouseInput(MouseInput{0, 0, upFlag});

    if (restoreMs > 0) platform.sleepMs(restoreMs);
    moveMouseAbsolute(platform, saved);
    return true;
}

void waitPumping(Platform& platform, std::uint32_t ms, const std::function<void()>& pump) {
    const std::uint32_t start = platform.tickCount();
    // Unsigned difference: correct across the wrap of the tick counter.
    while (platform.tickCount() - start < ms) {
        if (pump) pump();
        platform.sleepMs(1);
    }
}

}  // namespace ardwyn
