// The simulated screen: shown windows painted bottom to top over the
// background, each child clipped to its parent, and the hit test that asks
// the same question the other way round.
//
// Clip rectangles here are half-open (right and bottom outside), like window
// rectangles.

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/sim/sim_desktop.h"

namespace ardwyn {

namespace {

// Screens and crops beyond this many pixels a side are refused.
constexpr std::int64_t kMaxSide = 32767;
// Capture buffers kept for reuse: a reader holds a few captures at a time
// (the pass's and the looks it compares with), a run's summary a few more.
constexpr std::size_t kKeptBuffers = 8;

WindowRect intersect(const WindowRect& a, const WindowRect& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

// `count` pixels of colour `c` from `to` on: one pixel set, then doubling
// block copies, so a screen row costs a few copies rather than a store per
// pixel.
void fillPixels(Colour* to, std::size_t count, Colour c) {
    if (count == 0) return;
    to[0] = c;
    for (std::size_t done = 1; done < count;) {
        const std::size_t n = std::min(done, count - done);
        std::memcpy(to + done, to, n * sizeof(Colour));
        done += n;
    }
}

}  // namespace

std::shared_ptr<std::vector<Colour>> SimDesktop::captureBuffer(std::size_t pixels) const {
    // A buffer nobody else holds any more (every image lent from it is
    // gone) is taken again, so a capture per pass costs no fresh memory.
    for (const std::shared_ptr<std::vector<Colour>>& kept : captureBuffers_) {
        if (kept.use_count() != 1) continue;
        if (kept->size() < pixels) kept->resize(pixels);
        return kept;
    }
    auto fresh = std::make_shared<std::vector<Colour>>(pixels);
    if (captureBuffers_.size() < kKeptBuffers) captureBuffers_.push_back(fresh);
    return fresh;
}

void SimDesktop::paintTree(const Window& w) const {
    if (!w.visible || w.minimised || hasMinimisedOwner(w)) return;
    if (w.paint) w.paint(w.canvas);
    for (WindowId child : w.children) paintTree(*find(child));
}

void SimDesktop::drawTree(const Window& w, const WindowRect& clip, const Rect& area, Colour* out,
                          std::int32_t stride) const {
    if (!w.visible || w.minimised || hasMinimisedOwner(w)) return;
    const WindowRect c = intersect(clip, w.rect);
    if (c.empty()) return;
    // The canvas's columns within the clip; the window's fill beyond them.
    const std::int32_t canvasLeft = std::max(c.left, w.rect.left);
    const std::int32_t canvasRight = std::min(c.right, w.rect.left + w.canvas.width());
    for (std::int32_t y = c.top; y < c.bottom; ++y) {
        Colour* row = out + static_cast<std::ptrdiff_t>(y - area.top) * stride - area.left;
        const std::int32_t cy = y - w.rect.top;
        if (cy < 0 || cy >= w.canvas.height() || canvasLeft >= canvasRight) {
            fillPixels(row + c.left, static_cast<std::size_t>(c.right - c.left), w.fill);
            continue;
        }
        fillPixels(row + c.left, static_cast<std::size_t>(canvasLeft - c.left), w.fill);
        std::memcpy(row + canvasLeft, w.canvas.scanline(cy) + (canvasLeft - w.rect.left),
                    static_cast<std::size_t>(canvasRight - canvasLeft) * sizeof(Colour));
        fillPixels(row + canvasRight, static_cast<std::size_t>(c.right - canvasRight), w.fill);
    }
    for (WindowId child : w.children) drawTree(*find(child), c, area, out, stride);
}

Image SimDesktop::captureScreen(const Rect& inclusive) const {
    const std::int64_t width = std::int64_t{inclusive.right} - inclusive.left + 1;
    const std::int64_t height = std::int64_t{inclusive.bottom} - inclusive.top + 1;
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        return Image(0, 0, colours::black, screenBits_);
    }
    const auto w = static_cast<std::int32_t>(width);
    const auto h = static_cast<std::int32_t>(height);
    const auto count = static_cast<std::size_t>(width * height);
    std::shared_ptr<std::vector<Colour>> buffer = captureBuffer(count);
    Colour* const pixels = buffer->data();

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
    // Black off the screen, the desktop's background on it.
    const bool allOnScreen = onScreen.left == inclusive.left && onScreen.top == inclusive.top &&
                             onScreen.right == inclusive.right + 1 &&
                             onScreen.bottom == inclusive.bottom + 1;
    if (!allOnScreen) fillPixels(pixels, count, colours::black);
    Image out = Image::lent(w, h, screenBits_, buffer, pixels);
    if (onScreen.empty()) return out;

    for (std::int32_t y = onScreen.top; y < onScreen.bottom; ++y) {
        Colour* row = pixels + static_cast<std::ptrdiff_t>(y - inclusive.top) * w;
        fillPixels(row + (onScreen.left - inclusive.left),
                   static_cast<std::size_t>(onScreen.right - onScreen.left), background_);
    }
    for (auto it = zOrder_.rbegin(); it != zOrder_.rend(); ++it) paintTree(*find(*it));
    for (auto it = zOrder_.rbegin(); it != zOrder_.rend(); ++it) {
        drawTree(*find(*it), onScreen, inclusive, pixels, w);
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
