// What the simulated game shows: the page drawn from the game's state, its
// redraws on the page's own schedule, and the desktop's disturbances of the
// browser between two passes.
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "board/label_geometry.h"
#include "sim/game_renderer.h"
#include "sim/sim_game.h"

namespace ardwyn::sim {

namespace {

namespace lg = label_geometry;

// Marker rows of the conquest panel and their spacing, relative to the corner.
constexpr int kFirstStripRow = 40;
constexpr int kSecondStripRow = 66;
constexpr int kMarkerColumn = 90;
constexpr int kMarkerSpacing = 44;

// A notice over the page goes away by itself after this long, as a web
// page's toast does (commonly four to eight seconds), if no press on the
// page has closed it before.
constexpr std::uint32_t kNoticeMinMs = 4000;
constexpr std::uint32_t kNoticeMaxMs = 8000;

}  // namespace

std::vector<Point> conquestMarkers(int count) {
    std::vector<Point> markers;
    if (count < 2 || count > kMaxConquestMarkers) return markers;
    const int row = count == 2 ? kSecondStripRow : kFirstStripRow;
    for (int i = 0; i < count; ++i)
        markers.push_back(Point{kMarkerColumn + i * kMarkerSpacing, row});
    return markers;
}

void SimGame::syncTerritories() {
    for (int n = 1; n <= kTerritoryCount; ++n) {
        TerritoryLook& t = scenario_.territories[static_cast<std::size_t>(n - 1)];
        t.owner = game_.colourOf(game_.owner(n));
        t.armies = game_.armies(n);
    }
}

void SimGame::showState() {
    if (stage_ == GameStage::Lobby) return;
    syncTerritories();
    if (stage_ == GameStage::Over) {
        redraw();
        return;
    }
    const bool users = usersMove();
    const rules::Stage stage = game_.stage();
    // A user's turn begins: the site's pop-ups of a turn's start.
    if (!users) usersTurnShown_ = false;
    if (users && stage == rules::Stage::Reinforce && !usersTurnShown_) {
        usersTurnShown_ = true;
        site_.turnStarted(scenario_);
    }
    int phase = 0;
    if (users && (stage == rules::Stage::Setup || stage == rules::Stage::Reinforce)) phase = 1;
    if (users && (stage == rules::Stage::Attack || stage == rules::Stage::Occupy)) phase = 2;
    if (users && stage == rules::Stage::Fortify) phase = 3;
    scenario_.phase = phase;
    const bool wasConquest = conquestPanel_;
    conquestPanel_ = users && stage == rules::Stage::Occupy;
    if (conquestPanel_) {
        const rules::Conquest& c = *game_.conquest();
        const int choices = c.most - c.least + 1;
        scenario_.screen = ScreenKind::Panel;
        scenario_.anchor = defaultAnchor(ScreenKind::Panel);
        scenario_.markers = conquestMarkers(choices);
        scenario_.panel = PanelParts{false, scenario_.markers.empty(), false};
    } else if (wasConquest || scenario_.screen == ScreenKind::GameEnd) {
        scenario_.screen = ScreenKind::Board;
        scenario_.anchor = defaultAnchor(ScreenKind::Board);
        scenario_.markers.clear();
        scenario_.panel = PanelParts{};
    }
    redraw();
}

void SimGame::redraw() {
    const RealismOptions& r = options_.realism;
    Scenario look = scenario_;
    look.smoothText = r.smoothText;
    Image page = renderPage(look);
    addPixelNoise(page, r.pixelNoise, realism_);

    const std::uint32_t t = now();
    const Image* newest = pending_.newest();
    // Not a copy: the queue only appends below, which leaves its frames in place.
    const Image& before = newest != nullptr ? *newest : shown_;
    std::uint32_t start = t;
    if (battleFrom_ != 0 && r.battleAnimationMs > 0 && before.width() == page.width() &&
        before.height() == page.height()) {
        const Rect a = lg::labelBox(scenario_.anchor, battleFrom_);
        const Rect d = lg::labelBox(scenario_.anchor, battleTo_);
        for (int frame = 0; frame < 3; ++frame) {
            Image flash = before;
            drawBattleFlash(flash, a, d, frame);
            pending_.push(t + r.battleAnimationMs * static_cast<std::uint32_t>(frame) / 3,
                          {std::move(flash), false});
        }
        start = t + r.battleAnimationMs;
    }
    battleFrom_ = 0;
    battleTo_ = 0;
    std::uint32_t delay = 0;
    if (r.lateRedrawMaxMs > 0 && r.lateRedrawMaxMs >= r.lateRedrawMinMs) {
        delay = r.lateRedrawMinMs + realism_() % (r.lateRedrawMaxMs - r.lateRedrawMinMs + 1);
    }
    if (delay > 0 && static_cast<int>(realism_() % 100u) < r.twoStepPercent) {
        pending_.push(start + delay / 2, {halfRedrawn(before, page, page.height() / 2), false});
    }
    pending_.push(start + delay, {std::move(page), true});
    // What the finished page shows, for whoever checks a reading against it.
    pendingLooks_.push_back({start + delay, scenario_});
    showDuePage();
}

void SimGame::showDuePage() {
    const std::uint32_t t = now();
    if (std::optional<PageFrame> due = pending_.takeDue(t)) {
        shown_ = std::move(due->page);
        shownFinished_ = due->finished;
        browser_.showPage(shown_);
        ++pagesShown_;
    }
    while (!pendingLooks_.empty() &&
           static_cast<std::int32_t>(t - pendingLooks_.front().first) >= 0) {
        shownLook_ = std::move(pendingLooks_.front().second);
        pendingLooks_.pop_front();
    }
}

void SimGame::disturbWindow() {
    const RealismOptions& r = options_.realism;
    const WindowId frame = browser_.window();
    if (r.windowMovePercent > 0 && static_cast<int>(realism_() % 100u) < r.windowMovePercent) {
        const WindowRect f = desktop_.windowRect(frame);
        const Point nudge{static_cast<int>(realism_() % 25u) - 12,
                          static_cast<int>(realism_() % 25u) - 12};
        const Point to{std::max(f.left + nudge.x - nudge_.x, 0),
                       std::max(f.top + nudge.y - nudge_.y, 0)};
        nudge_ = {nudge_.x + to.x - f.left, nudge_.y + to.y - f.top};
        desktop_.move(frame, to);
    }
    if (cover_ == kNoWindow) return;
    if (desktop_.isVisible(cover_)) {
        // A press on the page may close the notice before its time.
        if (realism_() % 4u == 0) desktop_.setVisible(cover_, false);
        return;
    }
    if (static_cast<int>(realism_() % 100u) >= r.coverPercent) return;
    // Over the page's lower or upper right corner.
    const WindowRect page = desktop_.windowRect(browser_.pageArea());
    const int top = realism_() % 2u == 0 ? page.top : page.bottom - 110;
    desktop_.setRect(cover_, WindowRect{page.right - 240, top, page.right, top + 110});
    desktop_.setVisible(cover_, true);
    coverUntil_ = now() + kNoticeMinMs + realism_() % (kNoticeMaxMs - kNoticeMinMs + 1);
}

void SimGame::expireNotice() {
    if (cover_ == kNoWindow || !desktop_.isVisible(cover_)) return;
    if (static_cast<std::int32_t>(now() - coverUntil_) >= 0) desktop_.setVisible(cover_, false);
}

}  // namespace ardwyn::sim
