#include "screen/page_settle.h"

#include <algorithm>
#include <cstring>

#include "board/board_state.h"
#include "board/label_geometry.h"
#include "screen/battle_press.h"
#include "screen/game_screen.h"

namespace ardwyn {

namespace {

// Around the anchor: the picture the game-area search follows.
constexpr int kAnchorReach = 20;
// The three phase tabs, relative to the anchor.
constexpr Rect kPhaseTabStrip{48, 10, 208, 23};
// The own-colour swatch, relative to the anchor.
constexpr Rect kSwatch{-81, -5, -58, 7};
// The dialog panel's marker strips, relative to its anchor.
constexpr Rect kPanelStrips{61, 31, 417, 115};

bool isEmpty(const Rect& r) {
    return r.right < r.left || r.bottom < r.top;
}

Rect clipped(const Rect& r, const Image& image) {
    return {std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, image.width() - 1),
            std::min(r.bottom, image.height() - 1)};
}

bool inAny(const std::vector<Rect>& rects, int x, int y) {
    return std::any_of(rects.begin(), rects.end(), [&](const Rect& r) {
        return r.contains({x, y});
    });
}

const Image& captureOf(const PageLook& look) {
    static const Image none;
    return look.capture != nullptr ? *look.capture : none;
}

bool regionUnchanged(const Image& a, const Image& b, const Rect& region,
                     const std::vector<Rect>& masked) {
    const Rect r = clipped(region, a);
    if (isEmpty(r)) return true;
    const auto bytes = static_cast<std::size_t>(r.width()) * sizeof(Colour);
    for (int y = r.top; y <= r.bottom; ++y) {
        const Colour* rowA = a.scanline(y) + r.left;
        const Colour* rowB = b.scanline(y) + r.left;
        if (std::memcmp(rowA, rowB, bytes) == 0) continue;
        if (masked.empty()) return false;
        for (int x = r.left; x <= r.right; ++x) {
            if (rowA[x - r.left] != rowB[x - r.left] && !inAny(masked, x, y)) return false;
        }
    }
    return true;
}

}  // namespace

bool PageLook::sameReading(const PageLook& other) const {
    return flags == other.flags && phase == other.phase && colour == other.colour &&
           labels == other.labels && panelClicks == other.panelClicks;
}

bool PageLook::sameAroundLabels(const PageLook& other) const {
    return windowRect == other.windowRect && anchor == other.anchor && flags == other.flags &&
           phase == other.phase && colour == other.colour && panelClicks == other.panelClicks &&
           labels.size() == other.labels.size();
}

bool PageLook::plausible() const {
    return std::all_of(labels.begin(), labels.end(),
                       [](const std::pair<int, int>& l) { return l.second > 0; });
}

PageLook lookOfPass(const GameScreen& screen, const ElementFlags& flags, std::uint32_t tick) {
    PageLook look;
    look.tick = tick;
    look.windowRect = screen.platform.windowRect(screen.gameWindow);
    look.anchor = screen.anchor;
    look.capture = screen.capture.shared();
    look.flags = flags;
    look.phase = gamePhase();
    look.colour = static_cast<int>(ownColour());
    look.boardShown = screen.search.screenMode == ScreenMode::BoardScreen;
    const Point a = screen.anchor;
    look.regions.push_back(
        {a.x - kAnchorReach, a.y - kAnchorReach, a.x + kAnchorReach, a.y + kAnchorReach});
    for (const Rect& r : screen.elementRects) {
        if (!isEmpty(r) && r != Rect{}) look.regions.push_back(r);
    }
    look.regions.push_back(kPhaseTabStrip.translated(a.x, a.y));
    // The labels count only when this pass read them: a pass that found a
    // panel over the board or no phase leaves the last board in place.
    const TerritoryTable& board = readBoard();
    if (screen.search.screenMode == ScreenMode::BoardScreen && look.phase != kPhaseNone) {
        look.regions.push_back(kSwatch.translated(a.x, a.y));
        for (const mainType& t : board) {
            look.regions.push_back(label_geometry::labelBox(a, t.number));
            look.labels.emplace_back(t.owner, t.armies);
        }
    }
    if (!pendingClicks().empty()) {
        const Point p = screen.search.panelAnchor;
        look.regions.push_back(kPanelStrips.translated(p.x, p.y));
        look.panelClicks = pendingClicks();
        std::sort(look.panelClicks.begin(), look.panelClicks.end(),
                  [](Point l, Point r) { return l.x != r.x ? l.x < r.x : l.y < r.y; });
    }
    return look;
}

bool regionsUnchanged(const Image& a, const Image& b, const std::vector<Rect>& regions,
                      const std::vector<Rect>& masked) {
    if (a.width() != b.width() || a.height() != b.height()) return false;
    return std::all_of(regions.begin(), regions.end(),
                       [&](const Rect& r) { return regionUnchanged(a, b, r, masked); });
}

std::vector<Rect> changedRegions(const Image& a, const Image& b, const std::vector<Rect>& regions,
                                 const std::vector<Rect>& masked) {
    std::vector<Rect> changed;
    if (a.width() != b.width() || a.height() != b.height()) return changed;
    for (const Rect& r : regions) {
        if (!regionUnchanged(a, b, r, masked)) changed.push_back(r);
    }
    return changed;
}

// --- PageSettler ---------------------------------------------------------------------

bool PageSettler::samePage(const PageLook& a, const PageLook& b) const {
    return a.windowRect == b.windowRect && a.anchor == b.anchor && a.sameReading(b) &&
           regionsUnchanged(captureOf(a), captureOf(b), b.regions, masked);
}

SettleVerdict PageSettler::judge(PageLook look) {
    const std::uint32_t now = look.tick;
    lastLookTick_ = now;
    if (!haveReference_) {
        reference_ = std::move(look);
        haveReference_ = true;
        return wait(now);
    }
    if (!samePage(reference_, look)) {
        // Pixels that keep changing under a reading that does not: after a
        // while they are taken as blinking, masked, and the reading acted on.
        const bool blinking = waiting_ && now - waitingSince_ >= kBlinkGiveUpMs &&
                              look.windowRect == reference_.windowRect &&
                              look.anchor == reference_.anchor && look.sameReading(reference_) &&
                              look.plausible();
        if (!blinking) {
            reference_ = std::move(look);
            return wait(now);
        }
        const std::vector<Rect> changed =
            changedRegions(captureOf(reference_), captureOf(look), look.regions, masked);
        masked.insert(masked.end(), changed.begin(), changed.end());
        reference_ = std::move(look);
        return settled(reference_);
    }
    if (!look.plausible()) return wait(now);
    if (now - reference_.tick >= kSettleQuietMs) return settled(look);
    // The page acted on as a press's whole effect, unchanged since: it
    // still is (the first press of a move may not have shown yet, as on a
    // page that held still the whole quiet).
    if (actedOnEffect_ && haveActed_ && samePage(acted_, look)) {
        const SettleVerdict verdict = settled(look);
        if (verdict == SettleVerdict::Act) actedOnEffect_ = true;
        return verdict;
    }
    // The page the press was known to lead to, the same over two looks.
    if (now - reference_.tick >= kSettleIntervalMs && showsKnownEffect(look)) {
        const bool battle = known_.attackFrom != 0;
        const SettleVerdict verdict = settled(look);
        if (verdict == SettleVerdict::Act) {
            ++earlyActs_;
            if (battle) ++battleActs_;
            actedOnEffect_ = true;
        }
        return verdict;
    }
    return wait(now);
}

bool PageSettler::showsKnownEffect(const PageLook& look) const {
    if (!haveActed_) return false;
    if (known_.armyOn != 0) return showsOneArmyMore(acted_, look, known_.armyOn);
    if (known_.attackFrom != 0) {
        return showsBattleEffect(acted_, look, known_.attackFrom, known_.attackTo);
    }
    return false;
}

SettleVerdict PageSettler::wait(std::uint32_t now) {
    if (!waiting_) {
        waiting_ = true;
        waitingSince_ = now;
    }
    ++unsettledPasses_;
    reportUnsettled_ = now - waitingSince_ >= kUnsettledReportMs;
    return SettleVerdict::Wait;
}

SettleVerdict PageSettler::settled(const PageLook& look) {
    const std::uint32_t now = look.tick;
    if (pressed_) {
        if (haveActed_ && samePage(acted_, look)) {
            // The press has not shown yet; a slow page gets its time.
            if (now - pressTick_ < kPressShowMs) return wait(now);
            // Counted per target over the whole run of presses that changed
            // nothing, so that two useless presses taking turns (a move's
            // source and its target, both refused) are caught too.
            noChangeRun_ = ++uselessPresses_[pressTarget_];
            lastPressUseless_ = true;
        } else {
            noChangeRun_ = 0;
            lastPressUseless_ = false;
            uselessPresses_.clear();
        }
        pressed_ = false;
    }
    // A page looked at soon after a press is acted on at the play pace; the
    // look that waits for it is no unsettled pass.
    if (paced_ && static_cast<std::int32_t>(now - notBefore_) < 0) return SettleVerdict::Wait;
    lastWaitMs_ = 0;
    if (waiting_) {
        // Only the wait beyond the play step is the page's: the step was due anyway.
        const bool sinceStep = paced_ && static_cast<std::int32_t>(notBefore_ - waitingSince_) > 0;
        lastWaitMs_ = now - (sinceStep ? notBefore_ : waitingSince_);
        waitedMs_ += lastWaitMs_;
        waiting_ = false;
    }
    paced_ = false;
    reportUnsettled_ = false;
    acted_ = look;
    haveActed_ = true;
    known_ = {};
    actedOnEffect_ = false;
    deploys_.noteActed(look);
    if (noChangeRun_ >= kMaxPressesWithoutChange) return SettleVerdict::StopPlay;
    return SettleVerdict::Act;
}

void PageSettler::pressing(const std::string& target, std::uint32_t tick, std::uint32_t notBefore,
                           PressEffect effect) {
    // A deploy is known only while the rules leave another army to place
    // after this one: the last army moves the phase on, which the page may
    // show late.
    if (effect.armyOn != 0 && !(haveActed_ && deploys_.leftAtLeast(acted_) >= 2)) {
        effect.armyOn = 0;
    }
    known_ = effect;
    pressed_ = true;
    pressTick_ = tick;
    notBefore_ = notBefore;
    paced_ = true;
    pressTarget_ = target;
}

std::uint32_t PageSettler::nextLookInMs(std::uint32_t now) const {
    // Counted from the capture, so that the time a pass takes does not add
    // up over the looks of a wait.
    const auto sinceLook = static_cast<std::int32_t>(now - lastLookTick_);
    std::uint32_t in = kSettleIntervalMs;
    if (sinceLook > 0) {
        in = static_cast<std::uint32_t>(sinceLook) < kSettleIntervalMs
                 ? kSettleIntervalMs - static_cast<std::uint32_t>(sinceLook)
                 : 1;
    }
    const auto toStep = static_cast<std::int32_t>(notBefore_ - now);
    if (paced_ && toStep > 0 && static_cast<std::uint32_t>(toStep) < in) {
        in = static_cast<std::uint32_t>(toStep);
    }
    return in;
}

bool PageSettler::sameAsActed(const PageLook& look) const {
    return haveActed_ && samePage(acted_, look);
}

bool PageSettler::sameReadingAsActed(const PageLook& look) const {
    return haveActed_ && acted_.windowRect == look.windowRect && acted_.anchor == look.anchor &&
           acted_.sameReading(look);
}

void PageSettler::reset() {
    haveReference_ = false;
    haveActed_ = false;
    pressed_ = false;
    paced_ = false;
    pressTarget_.clear();
    known_ = {};
    actedOnEffect_ = false;
    deploys_.reset();
    uselessPresses_.clear();
    noChangeRun_ = 0;
    lastPressUseless_ = false;
    waiting_ = false;
    reportUnsettled_ = false;
    reference_ = PageLook{};
    acted_ = PageLook{};
}

}  // namespace ardwyn
