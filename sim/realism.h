#pragma once
// Knobs that make the simulated page less kind to the reader than a page
// drawn with the reader's own pictures and instant redraws: pixel noise,
// anti-aliased digits and labels, late redraws (some in two steps), a short
// animation during battles, clickable areas the size of the drawn buttons,
// and a browser window that is moved or partly covered between passes. All
// off by default; harder() is the setting a long run measures with.

#include <cstdint>
#include <deque>
#include <optional>
#include <random>

#include "base/rect.h"
#include "imaging/image.h"

namespace ardwyn::sim {

struct RealismOptions {
    // Each channel of every page pixel moved by up to this much (0: none).
    int pixelNoise = 0;
    // Digits and labels drawn anti-aliased by the page's own rasteriser
    // instead of the glyph runs: 0 off, 1 hinted (exact core, soft fringe),
    // 2 to 4 unhinted at 1 to 3 quarter pixels off the pixel grid.
    int smoothText = 0;
    // The page changes this long after a click (0: at once), and this share
    // of the late redraws shows a half-drawn page first.
    std::uint32_t lateRedrawMinMs = 0;
    std::uint32_t lateRedrawMaxMs = 0;
    int twoStepPercent = 0;
    // Flashes over the two territories of a battle before the result shows.
    std::uint32_t battleAnimationMs = 0;
    // Only the drawn face of a button answers a click, not the reader's
    // larger rectangle around it.
    bool drawnClickAreas = false;
    // Chances per press on the page: the browser moves by a few pixels; a
    // notice covers a corner of the page until its time is up (four to eight
    // seconds) or a later press closes it.
    int windowMovePercent = 0;
    int coverPercent = 0;

    [[nodiscard]] static RealismOptions harder();
};

// Moves each channel of every pixel by a value in -amount..amount.
void addPixelNoise(Image& image, int amount, std::mt19937& random);

// The page between two redraws: `after` above row `splitRow`, `before` below.
[[nodiscard]] Image halfRedrawn(const Image& before, const Image& after, int splitRow);

// One frame of the battle flash over the attacker's and defender's labels.
void drawBattleFlash(Image& page, const Rect& attacker, const Rect& defender, int frame);

// A page as shown: its pixels, and whether it is the finished drawing of
// the game's state at the time (not a battle flash or a half redraw).
struct PageFrame {
    Image page;
    bool finished = true;
};

// Pages waiting to be shown at their virtual times, in order.
class PageQueue {
  public:
    void clear() { frames_.clear(); }
    void push(std::uint32_t due, PageFrame frame);
    [[nodiscard]] bool empty() const { return frames_.empty(); }
    // The last frame whose time has come, if any (earlier ones are dropped).
    [[nodiscard]] std::optional<PageFrame> takeDue(std::uint32_t now);
    // The newest frame queued, if any.
    [[nodiscard]] const Image* newest() const;

  private:
    struct Timed {
        std::uint32_t due;
        PageFrame frame;
    };
    std::deque<Timed> frames_;
};

}  // namespace ardwyn::sim
