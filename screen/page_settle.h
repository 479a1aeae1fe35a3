#pragma once
// Acting only on a settled page. A page that animates (a late redraw, a
// battle flash, a half-drawn board, a notice sliding in) shows, for a moment,
// something that is not the game's state; a click chosen from such a capture
// can land on the wrong thing. PageSettler tells the supervisor, pass by
// pass, whether the page held still: the regions the pass read are unchanged
// between two captures at least kSettleQuietMs apart (looked at every
// kSettleIntervalMs while they change), the two readings agree, and the
// reading is one the game can show. A deploy press or an attack press whose
// whole effect the rules fix (screen/deploy_press.h, screen/battle_press.h)
// needs no such quiet: the page that reads exactly that effect, held still
// over one look, is acted on. After a press
// it also checks that the press changed the page, and tells when the same
// press keeps changing nothing.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/point.h"
#include "base/rect.h"
#include "base/window_rect.h"
#include "board/element_flags.h"
#include "imaging/image.h"
#include "screen/deploy_press.h"

namespace ardwyn {

class GameScreen;

// How often a page that is changing, or was just pressed, is looked at.
// Short enough that a page that has settled is seen soon after (a browser
// repaints a changed page within one or two 60 Hz frames, about 33 ms, and
// a step of an animation commonly lasts 100 to 150 ms); long enough that
// the looks cost little: a pass of reading takes about 20 ms.
inline constexpr std::uint32_t kSettleIntervalMs = 100;
// How long two captures must agree before the page counts as settled: a
// page redrawn in two steps can show its first step for as long as half a
// slow redraw, a few hundred milliseconds, and must never be taken for
// finished. A page that held still over a whole play step (at least 301 ms)
// is settled at once.
inline constexpr std::uint32_t kSettleQuietMs = 300;
// How long a press may take to show before it counts as having changed
// nothing: a page's own animation plus a slow redraw stay well below it.
inline constexpr std::uint32_t kPressShowMs = 2000;
// A page whose pixels keep changing while its reading stays the same is
// acted on after this long; the changing regions are masked from then on.
inline constexpr std::uint32_t kBlinkGiveUpMs = 1200;
// A page that keeps changing its reading this long is reported.
inline constexpr std::uint32_t kUnsettledReportMs = 3000;
// Presses on the same target that change nothing, with no press that changed
// something between them, before auto-play stops.
inline constexpr int kMaxPressesWithoutChange = 3;

// What one pass read, and the pixels it read it from.
struct PageLook {
    std::uint32_t tick = 0;
    WindowRect windowRect{};
    Point anchor{};
    // Shared with the pass's capture (never changed once taken), so a look
    // costs no copy of the pixels; null: none.
    std::shared_ptr<const Image> capture;
    // The regions of the capture the pass read (capture coordinates).
    std::vector<Rect> regions;
    // The readings: flags, phase, own colour, territories (owner, armies)
    // and the dialog panel's click points (sorted).
    ElementFlags flags;
    int phase = 0;
    int colour = 0;
    std::vector<std::pair<int, int>> labels;
    std::vector<Point> panelClicks;
    // Whether the pass found the board (not a lobby, panel or game end).
    bool boardShown = false;

    [[nodiscard]] bool sameReading(const PageLook& other) const;
    // Whether `other` shows the same page around the labels: the same window
    // and anchor, flags, phase, colour and panel, and as many labels.
    [[nodiscard]] bool sameAroundLabels(const PageLook& other) const;
    // Whether the game can show this reading: every territory read has at
    // least one army. A flash over a label, a label drawn half or a notice
    // over it reads as no count. An owner the reader does not know is no
    // sign of it: a sixth player's colour reads as no owner on every page.
    [[nodiscard]] bool plausible() const;
};

// The look of the pass that `screen` has just read (its capture and the
// board state the pass wrote), taken at `tick`.
[[nodiscard]] PageLook lookOfPass(const GameScreen& screen, const ElementFlags& flags,
                                  std::uint32_t tick);

// Whether every region of `regions` holds the same pixels in both images,
// leaving out the pixels inside `masked`. Images of different sizes differ.
[[nodiscard]] bool regionsUnchanged(const Image& a, const Image& b,
                                    const std::vector<Rect>& regions,
                                    const std::vector<Rect>& masked);
// The regions of `regions` whose pixels differ (the masked ones left out).
[[nodiscard]] std::vector<Rect> changedRegions(const Image& a, const Image& b,
                                               const std::vector<Rect>& regions,
                                               const std::vector<Rect>& masked);

// What a press was told to do, for the presses whose effect the rules fix.
struct PressEffect {
    // The territory a deploy press places an army on (0: none).
    int armyOn = 0;
    // The source and the target of an attack move's second press (0: none).
    int attackFrom = 0;
    int attackTo = 0;
};

enum class SettleVerdict {
    Act,       // the page held still and any press before showed
    Wait,      // look again after kSettleIntervalMs
    StopPlay,  // the same press changed nothing kMaxPressesWithoutChange times
};

class PageSettler {
  public:
    // Judges the look of a fresh pass.
    SettleVerdict judge(PageLook look);
    // The pass judged Act has pressed `target` (a text naming it) at `tick`;
    // the page is looked at again soon, but acted on no sooner than
    // `notBefore`, the next play step. `effect`: what the press was told to
    // do, when that may be known.
    void pressing(const std::string& target, std::uint32_t tick, std::uint32_t notBefore,
                  PressEffect effect = {});
    // When to look again after a pass judged Wait, at `now`: the settle
    // interval after the last look's capture, or sooner when the play step
    // after a press ends sooner.
    [[nodiscard]] std::uint32_t nextLookInMs(std::uint32_t now) const;
    // Whether `look` shows the page the last Act was given.
    [[nodiscard]] bool sameAsActed(const PageLook& look) const;
    // Whether `look` reads as that page did, in the same place; its pixels
    // may differ (a territory drawn as selected).
    [[nodiscard]] bool sameReadingAsActed(const PageLook& look) const;
    // Forgets the page and any press (auto-play switched on or off).
    void reset();

    // Known to blink: left out of every comparison.
    std::vector<Rect> masked;

    // For the status line and the run's figures.
    [[nodiscard]] bool reportUnsettled() const { return reportUnsettled_; }
    [[nodiscard]] int unsettledPasses() const { return unsettledPasses_; }
    [[nodiscard]] std::uint64_t waitedMs() const { return waitedMs_; }
    [[nodiscard]] int pressesWithoutChange() const { return noChangeRun_; }
    // Whether the last press the page was checked for changed nothing.
    [[nodiscard]] bool lastPressChangedNothing() const { return lastPressUseless_; }
    // Passes acted on as soon as a press showed its known effect: all, and
    // those after an attack press.
    [[nodiscard]] int earlyActs() const { return earlyActs_; }
    [[nodiscard]] int battleActs() const { return battleActs_; }
    // How long the last pass judged Act had waited for the page beyond the
    // play step after the press before it (0: none).
    [[nodiscard]] std::uint32_t lastWaitMs() const { return lastWaitMs_; }

  private:
    [[nodiscard]] bool samePage(const PageLook& a, const PageLook& b) const;
    SettleVerdict wait(std::uint32_t now);
    SettleVerdict settled(const PageLook& look);
    // Whether `look` shows exactly what the last press was known to do.
    [[nodiscard]] bool showsKnownEffect(const PageLook& look) const;

    // When the capture of the last look judged was taken.
    std::uint32_t lastLookTick_ = 0;
    // The first look of the run of looks that showed the same page.
    PageLook reference_;
    bool haveReference_ = false;
    // The last look judged Act, and whether a press followed it.
    PageLook acted_;
    bool haveActed_ = false;
    bool pressed_ = false;
    std::uint32_t pressTick_ = 0;
    // No Act before this tick (the play step after the last press), if paced_.
    std::uint32_t notBefore_ = 0;
    bool paced_ = false;
    std::string pressTarget_;
    // What the last press does, when the page it leads to is known (all 0:
    // not known).
    PressEffect known_;
    DeployTally deploys_;
    // Whether the page last acted on was a press's known effect.
    bool actedOnEffect_ = false;
    int earlyActs_ = 0;
    int battleActs_ = 0;
    // Since the last press that showed: the presses on each target that changed nothing.
    std::map<std::string, int> uselessPresses_;
    int noChangeRun_ = 0;
    bool lastPressUseless_ = false;
    // Since when the passes have been waiting (0: the last pass acted).
    std::uint32_t waitingSince_ = 0;
    bool waiting_ = false;
    std::uint32_t lastWaitTick_ = 0;
    bool reportUnsettled_ = false;
    int unsettledPasses_ = 0;
    std::uint64_t waitedMs_ = 0;
    std::uint32_t lastWaitMs_ = 0;
};

}  // namespace ardwyn
