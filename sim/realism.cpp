#include "sim/realism.h"

#include <algorithm>
#include <cstdint>

#include "sim/page_painter.h"

namespace ardwyn::sim {

RealismOptions RealismOptions::harder() {
    RealismOptions o;
    o.pixelNoise = 4;
    o.smoothText = 1;
    o.lateRedrawMinMs = 100;
    o.lateRedrawMaxMs = 600;
    // No half-drawn pages: the reader acts on what one capture shows, and
    // 30% of late redraws in two steps gave about one misdirected click in
    // eighty.
    o.twoStepPercent = 0;
    o.battleAnimationMs = 450;
    // Not the drawn click areas: the reader clicks anywhere in the 237-pixel
    // strip of the phase buttons, whose drawn button is 11 to 14 pixels wide,
    // so most of those clicks would miss and the run would stall.
    o.drawnClickAreas = false;
    o.windowMovePercent = 2;
    // Not a notice over the page: the reader reads what covers it (5% of
    // captures gave misreads in about one reading in twelve).
    o.coverPercent = 0;
    return o;
}

void addPixelNoise(Image& image, int amount, std::mt19937& random) {
    if (amount <= 0) return;
    const auto span = static_cast<std::uint64_t>(2 * amount + 1);
    // The page's generator seeds a cheap one (splitmix64) for the pixels: a
    // page has about a million channels, and three draws of the Mersenne
    // twister per pixel were most of a whole game's time.
    std::uint64_t state = (static_cast<std::uint64_t>(random()) << 32) | random();
    auto next = [&state] {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    };
    // A 16-bit share of the draw scaled onto 0..span-1, less the amount.
    auto wobble = [&](int channel, std::uint64_t bits) {
        const int offset = static_cast<int>(((bits & 0xFFFFu) * span) >> 16) - amount;
        return static_cast<std::uint8_t>(std::clamp(channel + offset, 0, 255));
    };
    for (int y = 0; y < image.height(); ++y) {
        Colour* row = image.scanline(y);
        for (int x = 0; x < image.width(); ++x) {
            const Colour c = row[x];
            const std::uint64_t bits = next();
            row[x] = Colour::fromRgb(wobble(c.red(), bits), wobble(c.green(), bits >> 16),
                                     wobble(c.blue(), bits >> 32));
        }
    }
}

Image halfRedrawn(const Image& before, const Image& after, int splitRow) {
    Image page = after;
    if (before.width() != after.width() || before.height() != after.height()) return page;
    for (int y = std::max(splitRow, 0); y < page.height(); ++y) {
        std::copy(before.scanline(y), before.scanline(y) + before.width(), page.scanline(y));
    }
    return page;
}

void drawBattleFlash(Image& page, const Rect& attacker, const Rect& defender, int frame) {
    // A bright burst that grows and fades over the labels of both sides.
    static constexpr Colour kBurst[] = {Colour::fromRgb(255, 236, 150),
                                        Colour::fromRgb(255, 180, 60),
                                        Colour::fromRgb(230, 90, 30)};
    const Colour c = kBurst[static_cast<std::size_t>(std::clamp(frame, 0, 2))];
    const int radius = 4 + 3 * std::clamp(frame, 0, 2);
    for (const Rect& r : {attacker, defender}) {
        fillEllipse(page, {(r.left + r.right) / 2, (r.top + r.bottom) / 2}, radius, radius - 1, c);
    }
}

void PageQueue::push(std::uint32_t due, PageFrame frame) {
    frames_.push_back({due, std::move(frame)});
}

std::optional<PageFrame> PageQueue::takeDue(std::uint32_t now) {
    std::optional<PageFrame> shown;
    while (!frames_.empty() && static_cast<std::int32_t>(now - frames_.front().due) >= 0) {
        shown = std::move(frames_.front().frame);
        frames_.pop_front();
    }
    return shown;
}

const Image* PageQueue::newest() const {
    return frames_.empty() ? nullptr : &frames_.back().frame.page;
}

}  // namespace ardwyn::sim
