#include "sim/sim_game.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <optional>
#include <utility>
#include <vector>

#include "board/label_geometry.h"
#include "sim/game_renderer.h"

namespace ardwyn::sim {

namespace {

namespace lg = label_geometry;

constexpr int kColours = 5;
constexpr int kMinReinforcements = 3;
constexpr int kOpponentReinforcements = 2;

bool adjacent(int a, int b) {
    const auto row = neighbourRow(a);
    return std::find(row.begin(), row.end(), b) != row.end();
}

bool inside(const std::optional<Rect>& r, Point p) {
    return r && r->contains(p);
}

}  // namespace

int territoryAt(Point anchor, Point p) {
    int best = 0;
    long long bestDistance = 0;
    for (int n = 1; n <= kTerritoryCount; ++n) {
        const Rect box = lg::labelBox(anchor, n);
        const Rect reach{box.left - kTerritoryReach, box.top - kTerritoryReach,
                         box.right + kTerritoryReach, box.bottom + kTerritoryReach};
        if (!reach.contains(p)) continue;
        const long long dx = p.x - (box.left + box.right) / 2;
        const long long dy = p.y - (box.top + box.bottom) / 2;
        const long long d = dx * dx + dy * dy;
        if (best == 0 || d < bestDistance) {
            best = n;
            bestDistance = d;
        }
    }
    return best;
}

SimGame::SimGame(SimDesktop& desktop, const SimGameOptions& options)
    : desktop_(desktop),
      browser_(desktop, options.browser),
      options_(options),
      dice_(options.seed),
      realism_(options.seed * 2654435761u + 7u),
      site_(*this, options.site, options.seed, Seating{5, options.userColour, 0}) {
    seating_ = site_.seating();
    browser_.setPageClickCallback([this](Point p) { click(p); });
    browser_.setPageResizedCallback([this](Size size) {
        scenario_.pageSize = size;
        redraw();
    });
    browser_.setBeforePaintCallback([this] {
        catchUp();
        captured_ =
            CapturedPage{shownLook_, shownFinished_, desktop_.windowRect(browser_.window())};
        // Between passes the browser may be moved or covered.
        disturbWindow();
    });
    if (options_.realism.coverPercent > 0) {
        // A notice inside the browser that may cover a corner of the page.
        WindowSpec cover;
        cover.className = "SimBrowserNotice";
        cover.parent = browser_.window();
        cover.visible = false;
        cover.fill = Colour::fromRgb(250, 250, 250);
        cover_ = desktop_.createWindow(cover);
    }
    if (options_.site.start == SitePage::Game) {
        newGame();
        return;
    }
    scenario_ = defaultScenario(ScreenKind::Board);
    scenario_.pageSize = browser_.pageSize();
    stage_ = GameStage::Lobby;
    site_.showPage(options_.site.start, scenario_);
    redraw();
}

const TerritoryLook& SimGame::territory(int n) const {
    static const TerritoryLook none{};
    if (n < 1 || n > kTerritoryCount) return none;
    return scenario_.territories[static_cast<std::size_t>(n - 1)];
}

int SimGame::ownedBy(PlayerColour colour) const {
    return static_cast<int>(std::count_if(
        scenario_.territories.begin(), scenario_.territories.end(),
        [colour](const TerritoryLook& t) { return t.owner == static_cast<int>(colour); }));
}

bool SimGame::isOwn(int n) const {
    return territory(n).owner == static_cast<int>(options_.userColour);
}

void SimGame::newGame() {
    dice_.seed(options_.seed + static_cast<std::uint32_t>(gamesDealt_));
    ++gamesDealt_;
    seated_ = seatColours(seating_);
    const int seats = static_cast<int>(seated_.size());
    std::array<int, kTerritoryCount> order{};
    std::iota(order.begin(), order.end(), 1);
    std::shuffle(order.begin(), order.end(), dice_);
    const int firstSeat = static_cast<int>(dice_() % static_cast<unsigned>(seats));
    Scenario s = defaultScenario(ScreenKind::Board);
    s.pageSize = browser_.pageSize();
    for (std::size_t i = 0; i < order.size(); ++i) {
        TerritoryLook& t = s.territories[static_cast<std::size_t>(order[i] - 1)];
        t.owner = seated_[static_cast<std::size_t>((firstSeat + static_cast<int>(i)) % seats)];
        t.armies = 1 + static_cast<int>(dice_() % 3);
    }
    s.colour = options_.userColour;
    scenario_ = s;
    stage_ = GameStage::Playing;
    turn_ = 1;
    selected_ = 0;
    conquered_ = 0;
    opponentMovesLeft_ = 0;
    site_.gameDealt(scenario_, now());
    beginUserTurn();
}

void SimGame::startGame(const Seating& seating) {
    options_.userColour = seating.userColour;
    seating_ = seating;
    newGame();
}

int SimGame::score() const {
    return ownedBy(options_.userColour) * 100 + conquered_ * 10;
}

int SimGame::winner() const {
    if (stage_ != GameStage::Over) return 0;
    const int owned = ownedBy(options_.userColour);
    if (owned == kTerritoryCount) return static_cast<int>(options_.userColour);
    if (owned != 0) return 0;  // the turn limit: nobody won
    int best = 0;
    int bestCount = 0;
    for (int c = 1; c <= kColours; ++c) {
        const int n = ownedBy(static_cast<PlayerColour>(c));
        if (n > bestCount) {
            best = c;
            bestCount = n;
        }
    }
    return best;
}

void SimGame::setBoard(const std::array<TerritoryLook, kTerritoryCount>& board) {
    scenario_.territories = board;
    redraw();
}

void SimGame::setPhase(int phase, int reinforcements) {
    scenario_.phase = phase;
    reinforcements_ = reinforcements;
    selected_ = 0;
    redraw();
}

void SimGame::showDialog(const DialogButtons& buttons) {
    scenario_.buttons = buttons;
    redraw();
}

void SimGame::showPanel(std::vector<Point> markers, const PanelParts& parts) {
    scenario_.screen = ScreenKind::Panel;
    scenario_.anchor = defaultAnchor(ScreenKind::Panel);
    scenario_.markers = std::move(markers);
    scenario_.panel = parts;
    redraw();
}

void SimGame::showLobby(ScreenKind kind) {
    static constexpr std::pair<ScreenKind, SitePage> kPages[] = {
        {ScreenKind::Teal, SitePage::NewTheme},
        {ScreenKind::Play, SitePage::Lobby},
        {ScreenKind::BlueFrame, SitePage::RoomList},
        {ScreenKind::SmallYellow, SitePage::Table},
        {ScreenKind::Yellow, SitePage::GameOverPage}};
    for (const auto& [screen, page] : kPages) {
        if (screen != kind) continue;
        stage_ = GameStage::Lobby;
        site_.showPage(page, scenario_);
        redraw();
        return;
    }
}

void SimGame::click(Point p) {
    catchUp();
    ++pageClicks_;
    const Scenario before = scenario_;
    const int selectedBefore = selected_;
    const PageLayout layout = layoutPage(scenario_);
    if (site_.click(p, scenario_, layout, options_.realism.drawnClickAreas)) {
        if (!(scenario_ == before)) redraw();
    } else if (stage_ == GameStage::Playing && showsBoard(scenario_.screen)) {
        clickBoard(p, layout);
    }
    if (scenario_ == before && selected_ == selectedBefore) ++refusedClicks_;
}

void SimGame::clickBoard(Point p, const PageLayout& layout) {
    const int phase = scenario_.phase;
    if (inside(clickArea(layout.phaseButton, layout.phaseFace, options_.realism.drawnClickAreas),
               p)) {
        if (phase == 2) {
            setPhase(3);
        } else if (phase == 3) {
            endTurn();
        }
        return;
    }
    const int n = territoryAt(scenario_.anchor, p);
    if (n == 0) return;
    if (phase == 1) {
        if (!isOwn(n) || reinforcements_ <= 0) return;
        ++at(n).armies;
        if (--reinforcements_ == 0) {
            setPhase(2);
        } else {
            redraw();
        }
        return;
    }
    if (phase != 2 && phase != 3) return;
    if (selected_ != 0 && phase == 2 && !isOwn(n) && adjacent(selected_, n)) {
        attack(selected_, n);
        return;
    }
    if (selected_ != 0 && phase == 3 && n != selected_ && isOwn(n) && connected(selected_, n)) {
        fortify(selected_, n);
        return;
    }
    selected_ = isOwn(n) && territory(n).armies >= 2 ? n : 0;
}

void SimGame::attack(int from, int to) {
    TerritoryLook& a = at(from);
    TerritoryLook& d = at(to);
    while (a.armies > 1 && d.armies > 0) {
        const unsigned attackRoll = dice_() % 6;
        const unsigned defenceRoll = dice_() % 6;
        if (attackRoll > defenceRoll) {
            --d.armies;
        } else {
            --a.armies;
        }
    }
    if (d.armies == 0) {
        d.owner = static_cast<int>(options_.userColour);
        d.armies = a.armies - 1;
        a.armies = 1;
        ++conquered_;
    }
    selected_ = 0;
    battleFrom_ = from;
    battleTo_ = to;
    checkOver();
    redraw();
}

bool SimGame::connected(int from, int to) const {
    // Armies march through the user's own territories only.
    std::array<bool, kTerritoryCount + 1> seen{};
    std::vector<int> open{from};
    seen[static_cast<std::size_t>(from)] = true;
    while (!open.empty()) {
        const int t = open.back();
        open.pop_back();
        if (t == to) return true;
        for (int m : neighbourRow(t)) {
            if (!seen[static_cast<std::size_t>(m)] && isOwn(m)) {
                seen[static_cast<std::size_t>(m)] = true;
                open.push_back(m);
            }
        }
    }
    return false;
}

void SimGame::fortify(int from, int to) {
    at(to).armies += at(from).armies - 1;
    at(from).armies = 1;
    endTurn();
}

void SimGame::endTurn() {
    selected_ = 0;
    opponentMovesLeft_ = static_cast<int>(seated_.size()) - 1;
    if (options_.site.opponentMoveMs == 0) {
        while (opponentMovesLeft_ > 0) playOpponentMove();
        return;
    }
    // The waiting phase: the brown bar while the opponents move.
    scenario_.phase = 0;
    reinforcements_ = 0;
    site_.turnEnded(now());
    redraw();
}

void SimGame::playOpponentMove() {
    if (opponentMovesLeft_ <= 0 || stage_ != GameStage::Playing) return;
    // The opponents move in seat order after the user.
    const int seats = static_cast<int>(seated_.size());
    const int seat = (seating_.userSeat + seats - opponentMovesLeft_) % seats;
    const int colour = seated_[static_cast<std::size_t>(seat)];
    for (int n = 1; n <= kTerritoryCount; ++n) {
        if (at(n).owner == colour) {
            at(n).armies += kOpponentReinforcements;
            break;
        }
    }
    if (--opponentMovesLeft_ > 0) {
        redraw();
        return;
    }
    ++turn_;
    checkOver();
    if (stage_ == GameStage::Playing) {
        beginUserTurn();
    } else {
        redraw();
    }
}

void SimGame::beginUserTurn() {
    scenario_.phase = 1;
    reinforcements_ = std::max(kMinReinforcements, ownedBy(options_.userColour) / 3);
    selected_ = 0;
    site_.turnStarted(scenario_);
    redraw();
}

void SimGame::checkOver() {
    const int owned = ownedBy(options_.userColour);
    if (owned != kTerritoryCount && owned != 0 && turn_ <= options_.maxTurns) return;
    stage_ = GameStage::Over;
    selected_ = 0;
    opponentMovesLeft_ = 0;
    site_.gameEnded(scenario_);
}

void SimGame::redraw() {
    const RealismOptions& r = options_.realism;
    Scenario look = scenario_;
    look.smoothText = r.smoothText;
    Image page = renderPage(look);
    addPixelNoise(page, r.pixelNoise, realism_);

    const std::uint32_t t = now();
    const Image* newest = pending_.newest();
    const Image before = newest != nullptr ? *newest : shown_;
    std::uint32_t start = t;
    if (battleFrom_ != 0 && r.battleAnimationMs > 0 && before.width() == page.width() &&
        before.height() == page.height()) {
        const Rect a = label_geometry::labelBox(scenario_.anchor, battleFrom_);
        const Rect d = label_geometry::labelBox(scenario_.anchor, battleTo_);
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
    }
    while (!pendingLooks_.empty() &&
           static_cast<std::int32_t>(t - pendingLooks_.front().first) >= 0) {
        shownLook_ = std::move(pendingLooks_.front().second);
        pendingLooks_.pop_front();
    }
}

void SimGame::catchUp() {
    if (site_.advance(scenario_, now())) redraw();
    showDuePage();
}

void SimGame::disturbWindow() {
    const RealismOptions& r = options_.realism;
    const WindowId frame = browser_.window();
    if (r.windowMovePercent > 0 && static_cast<int>(realism_() % 100u) < r.windowMovePercent) {
        const Rect f = desktop_.windowRect(frame);
        const int dx = static_cast<int>(realism_() % 25u) - 12;
        const int dy = static_cast<int>(realism_() % 25u) - 12;
        desktop_.move(frame, Point{std::max(f.left + dx, 0), std::max(f.top + dy, 0)});
    }
    if (cover_ == kNoWindow) return;
    if (desktop_.isVisible(cover_)) {
        // A notice stays for a few passes.
        if (realism_() % 4u == 0) desktop_.setVisible(cover_, false);
        return;
    }
    if (static_cast<int>(realism_() % 100u) >= r.coverPercent) return;
    // Over the page's lower or upper right corner.
    const Rect page = desktop_.windowRect(browser_.pageArea());
    const int top = realism_() % 2u == 0 ? page.top : page.bottom - 110;
    desktop_.setRect(cover_, Rect{page.right - 240, top, page.right, top + 110});
    desktop_.setVisible(cover_, true);
}

}  // namespace ardwyn::sim
