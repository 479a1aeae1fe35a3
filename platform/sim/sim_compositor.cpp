// The simulated screen: shown windows painted bottom to top over the
// background, each child clipped to its parent, and the hit test that asks
// the same question the other way round.
//
// Clip rectangles here are half-open (right and bottom outside), like window
// rectangles.

#include <algorithm>

#include "platform/sim/sim_desktop.h"

namespace ardwyn {

namespace {

// Screens and crops beyond this many pixels a side are refused.
constexpr std::int64_t kMaxSide = 32767;

WindowRect intersect(const WindowRect& a, const WindowRect& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

}  // namespace

void SimDesktop::paintTree(const Window& w) const {
    if (!w.visible || w.minimised || hasMinimisedOwner(w)) return;
    if (w.paint) w.paint(w.canvas);
    for (WindowId child : w.children) paintTree(*find(child));
}

void SimDesktop::drawTree(const Window& w, const WindowRect& clip, const Rect& area,
                          Image& out) const {
    if (!w.visible || w.minimised || hasMinimisedOwner(w)) return;
    const WindowRect c = intersect(clip, w.rect);
    if (c.empty()) return;
    for (std::int32_t y = c.top; y < c.bottom; ++y) {
        Colour* row = out.scanline(y - area.top);
        const std::int32_t cy = y - w.rect.top;
        for (std::int32_t x = c.left; x < c.right; ++x) {
            const std::int32_t cx = x - w.rect.left;
            row[x - area.left] = w.canvas.contains(cx, cy) ? w.canvas.pixel(cx, cy) : w.fill;
        }
    }
    for (WindowId child : w.children) drawTree(*find(child), c, area, out);
}

Image SimDesktop::captureScreen(const Rect& inclusive) const {
    const std::int64_t width = std::int64_t{inclusive.right} - inclusive.left + 1;
    const std::int64_t height = std::int64_t{inclusive.bottom} - inclusive.top + 1;
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        return Image(0, 0, colours::black, screenBits_);
    }
    Image out(static_cast<std::int32_t>(width), static_cast<std::int32_t>(height), colours::black,
              screenBits_);

    // The part of the request on the screen, as a half-open rectangle. Both
    // sides stay within int32 because the screen does.
    const auto clampTo = [](std::int64_t v, std::int32_t lo, std::int32_t hi) {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, lo, hi));
    };
    const WindowRect screen = virtualScreen();
    const WindowRect onScreen{
        clampTo(inclusive.left, screen.left, screen.right),
        clampTo(inclusive.top, screen.top, screen.bottom),
        clampTo(std::int64_t{inclusive.right} + 1, screen.left, screen.right),
        clampTo(std::int64_t{inclusive.bottom} + 1, screen.top, screen.bottom)};
    if (onScreen.empty()) return out;

    for (std::int32_t y = onScreen.top; y < onScreen.bottom; ++y) {
        Colour* row = out.scanline(y - inclusive.top);
        std::fill(row + (onScreen.left - inclusive.left), row + (onScreen.right - inclusive.left),
                  background_);
    }
    for (auto it = zOrder_.rbegin(); it != zOrder_.rend(); ++it) paintTree(*find(*it));
    for (auto it = zOrder_.rbegin(); it != zOrder_.rend(); ++it) {
        drawTree(*find(*it), onScreen, inclusive, out);
    }
    return out;
}

WindowId SimDesktop::deepestAt(WindowId window, const WindowRect& clip, Point p) const {
    const Window& w = *find(window);
    if (!w.visible || w.minimised || hasMinimisedOwner(w)) return kNoWindow;
    const WindowRect c = intersect(clip, w.rect);
    if (!c.contains(p)) return kNoWindow;
    for (auto it = w.children.rbegin(); it != w.children.rend(); ++it) {
        if (const WindowId hit = deepestAt(*it, c, p); hit != kNoWindow) return hit;
    }
    return window;
}

WindowId SimDesktop::windowFromPoint(Point screenPoint) const {
    const WindowRect screen = virtualScreen();
    for (WindowId top : zOrder_) {
        if (const WindowId hit = deepestAt(top, screen, screenPoint); hit != kNoWindow) return hit;
    }
    return kNoWindow;
}

}  // namespace ardwyn
