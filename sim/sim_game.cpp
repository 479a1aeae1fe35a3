#include "sim/sim_game.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "board/label_geometry.h"
#include "sim/game_renderer.h"

namespace ardwyn::sim {

namespace {

namespace lg = label_geometry;

constexpr std::array<PlayerColour, 5> kSiteColours{PlayerColour::Blue, PlayerColour::Red,
                                                   PlayerColour::Yellow, PlayerColour::Purple,
                                                   PlayerColour::Green};

// Marker rows of the conquest panel and their spacing, relative to the corner.
constexpr int kFirstStripRow = 40;
constexpr int kSecondStripRow = 66;
constexpr int kMarkerColumn = 90;
constexpr int kMarkerSpacing = 44;

bool inside(const std::optional<Rect>& r, Point p) {
    return r && r->contains(p);
}

Rect offset(const Rect& r, Point by) {
    return Rect{r.left + by.x, r.top + by.y, r.right + by.x, r.bottom + by.y};
}

}  // namespace

std::vector<Point> conquestMarkers(int count) {
    std::vector<Point> markers;
    if (count < 2 || count > kMaxConquestMarkers) return markers;
    const int row = count == 2 ? kSecondStripRow : kFirstStripRow;
    for (int i = 0; i < count; ++i)
        markers.push_back(Point{kMarkerColumn + i * kMarkerSpacing, row});
    return markers;
}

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

SimGame::SimGame(SimDesktop& desktop) : SimGame(desktop, SimGameOptions{}) {}

SimGame::SimGame(SimDesktop& desktop, const SimGameOptions& options)
    : browser_(desktop, options.browser),
      desktop_(desktop),
      options_(options),
      game_(rulesConfig(options.seed)),
      decisions_(options.seed),
      realism_(options.seed * 2654435761u + 7u),
      site_(*this, options.site, options.seed,
            Seating{std::clamp(options.players, rules::kMinPlayers, rules::kMaxPlayers),
                    options.userColour, std::max(options.userSeat, 0)}) {
    browser_.setPageClickCallback([this](Point p) { click(p); });
    browser_.setPageResizedCallback([this](Size size) {
        scenario_.pageSize = size;
        redraw();
    });
    browser_.setReopenedCallback([this] { browser_.showPage(shown_); });
    // Every capture of the page first catches up with the clock.
    browser_.setBeforePaintCallback([this] {
        update();
        captured_ =
            CapturedPage{shownLook_, shownFinished_, desktop_.windowRect(browser_.window())};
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

rules::GameConfig SimGame::rulesConfig(std::uint32_t seed) const {
    rules::GameConfig config;
    config.seed = seed;
    config.safetyTurnLimit = options_.safetyTurnLimit;
    const int players = std::clamp(options_.players, rules::kMinPlayers, rules::kMaxPlayers);
    PlayerColour user = options_.userColour;
    if (user == PlayerColour::None) user = PlayerColour::Blue;
    std::vector<int> colours;
    for (PlayerColour c : options_.colours) {
        const int n = static_cast<int>(c);
        if (std::find(colours.begin(), colours.end(), n) == colours.end()) colours.push_back(n);
    }
    if (colours.empty()) {
        colours.push_back(static_cast<int>(user));
        for (PlayerColour c : kSiteColours) {
            if (c != user) colours.push_back(static_cast<int>(c));
        }
        colours.push_back(static_cast<int>(PlayerColour::None));
    }
    if (std::find(colours.begin(), colours.end(), static_cast<int>(user)) == colours.end()) {
        colours.insert(colours.begin(), static_cast<int>(user));
    }
    if (static_cast<int>(colours.size()) > players) {
        colours.resize(static_cast<std::size_t>(players));
        if (std::find(colours.begin(), colours.end(), static_cast<int>(user)) == colours.end()) {
            colours.back() = static_cast<int>(user);
        }
    }
    config.colours = colours;
    return config;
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

int SimGame::reinforcements() const {
    return usersMove() ? game_.armiesToPlace() : 0;
}

bool SimGame::isOwn(int n) const {
    return game_.owner(n) == userSeat_;
}

bool SimGame::usersMove() const {
    return !game_.over() && game_.current() == userSeat_;
}

void SimGame::newGame() {
    const std::uint32_t seed = options_.seed + static_cast<std::uint32_t>(gamesDealt_);
    ++gamesDealt_;
    decisions_ = rules::Dice(seed ^ 0x9e3779b9u);
    rules::GameConfig config = rulesConfig(seed);
    // Turn order is seat order; the user's place in it is drawn per game.
    const int players = static_cast<int>(config.colours.size());
    const int wanted = options_.userSeat >= 0 ? std::min(options_.userSeat, players - 1)
                                              : decisions_.below(players);
    std::rotate(config.colours.begin(), config.colours.begin() + (players - wanted) % players,
                config.colours.end());
    game_ = rules::Game(config);
    userSeat_ = game_.seatOf(static_cast<int>(
        options_.userColour == PlayerColour::None ? PlayerColour::Blue : options_.userColour));
    Scenario s = defaultScenario(ScreenKind::Board);
    s.pageSize = browser_.pageSize();
    s.colour = static_cast<PlayerColour>(game_.colourOf(userSeat_));
    scenario_ = s;
    stage_ = GameStage::Playing;
    result_ = GameResult::Playing;
    turn_ = 1;
    selected_ = 0;
    conquered_ = 0;
    conquestPanel_ = false;
    usersTurnShown_ = false;
    nextOpponentMove_ = desktop_.tickCount() + options_.opponentMoveMs;
    site_.gameDealt(scenario_, now());
    showState();
}

void SimGame::startGame(const Seating& seating) {
    options_.userColour = seating.userColour;
    options_.players = seating.players;
    // The colours follow the seating; the user's seat is the site's draw
    // when it draws one, else this game's own.
    options_.colours.clear();
    if (options_.site.randomUserSeat) options_.userSeat = seating.userSeat;
    newGame();
}

int SimGame::score() const {
    return ownedBy(scenario_.colour) * 100 + conquered_ * 10;
}

void SimGame::setBoard(const std::array<TerritoryLook, kTerritoryCount>& board) {
    rules::Territories territories{};
    for (std::size_t i = 0; i < board.size(); ++i) {
        int seat = game_.seatOf(board[i].owner);
        if (seat < 0) seat = (userSeat_ + 1) % game_.players();
        territories[i] = rules::TerritoryState{seat, std::max(1, board[i].armies)};
    }
    rules::GameConfig config = rulesConfig(options_.seed + static_cast<std::uint32_t>(gamesDealt_));
    for (int seat = 0; seat < game_.players(); ++seat) {
        config.colours[static_cast<std::size_t>(seat)] = game_.colourOf(seat);
    }
    game_ = rules::Game(config, territories, userSeat_);
    stage_ = GameStage::Playing;
    result_ = GameResult::Playing;
    scenario_.screen = ScreenKind::Board;
    scenario_.anchor = defaultAnchor(ScreenKind::Board);
    setPhase(scenario_.phase == 0 ? 1 : scenario_.phase);
}

void SimGame::setPhase(int phase, int reinforcements) {
    static constexpr std::array<rules::Stage, 3> kStages{
        rules::Stage::Reinforce, rules::Stage::Attack, rules::Stage::Fortify};
    if (phase < 1 || phase > 3 || game_.over()) return;
    if (game_.current() != userSeat_ || game_.stage() == rules::Stage::Setup) {
        // Start the user's turn on the board as it stands.
        rules::GameConfig config =
            rulesConfig(options_.seed + static_cast<std::uint32_t>(gamesDealt_));
        for (int seat = 0; seat < game_.players(); ++seat) {
            config.colours[static_cast<std::size_t>(seat)] = game_.colourOf(seat);
        }
        game_ = rules::Game(config, game_.territories(), userSeat_);
    }
    game_.resumeAt(kStages[static_cast<std::size_t>(phase - 1)], reinforcements);
    selected_ = 0;
    conquestPanel_ = false;
    showState();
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
    conquestPanel_ = false;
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

void SimGame::update() {
    playOpponents(false);
    if (site_.advance(scenario_, now())) redraw();
    showDuePage();
}

void SimGame::playOpponentsNow() {
    playOpponents(true);
}

void SimGame::playOpponents(bool now) {
    if (stage_ != GameStage::Playing || usersMove() || game_.over()) return;
    const std::uint32_t tick = desktop_.tickCount();
    bool moved = false;
    // Wrap-safe: a move is due when the clock has reached its time.
    // Once the user is out the game is over for the page; the rest is not played.
    while (stage_ == GameStage::Playing && !game_.over() && !usersMove() &&
           game_.player(userSeat_).alive &&
           (now || static_cast<std::int32_t>(tick - nextOpponentMove_) >= 0)) {
        const int seat = game_.current();
        const int place = (seat - userSeat_ + game_.players()) % game_.players() - 1;
        const rules::OpponentKind kind =
            options_.opponents.empty()
                ? rules::OpponentKind::Greedy
                : options_.opponents[static_cast<std::size_t>(std::max(0, place)) %
                                     options_.opponents.size()];
        rules::playMove(game_, kind, decisions_);
        nextOpponentMove_ += options_.opponentMoveMs;
        moved = true;
    }
    if (!moved) return;
    if (usersMove()) nextOpponentMove_ = tick + options_.opponentMoveMs;
    afterRulesChanged();
}

void SimGame::click(Point p) {
    update();
    // Between two passes the browser may be moved or covered; never during
    // a capture, which would tear it.
    disturbWindow();
    ++pageClicks_;
    const Scenario before = scenario_;
    const rules::Territories territoriesBefore = game_.territories();
    const rules::Stage stageBefore = game_.stage();
    const int selectedBefore = selected_;
    const PageLayout layout = layoutPage(scenario_);
    if (conquestPanel_ && scenario_.screen == ScreenKind::Panel && !site_.modalPopUp(scenario_)) {
        // The count of armies to move in is the game's own question.
        clickConquestPanel(p, layout);
    } else if (site_.click(p, scenario_, layout, options_.realism.drawnClickAreas)) {
        if (!(scenario_ == before)) redraw();
    } else if (stage_ == GameStage::Playing && showsBoard(scenario_.screen)) {
        clickBoard(p, layout);
    }
    const bool changed = !(scenario_ == before) || selected_ != selectedBefore ||
                         game_.territories() != territoriesBefore || game_.stage() != stageBefore;
    if (!changed) ++refusedClicks_;
}

void SimGame::clickBoard(Point p, const PageLayout& layout) {
    const rules::Territories before = game_.territories();
    const rules::Stage stageBefore = game_.stage();
    const int selectedBefore = selected_;
    const int turnBefore = game_.turn();
    if (usersMove()) {
        const rules::Stage stage = game_.stage();
        const int n = territoryAt(scenario_.anchor, p);
        if (inside(
                clickArea(layout.phaseButton, layout.phaseFace, options_.realism.drawnClickAreas),
                p)) {
            if (stage == rules::Stage::Attack) {
                game_.endAttack();
            } else if (stage == rules::Stage::Fortify) {
                game_.endTurn();
            }
        } else if (n == 0) {
            // Off every label: nothing.
        } else if (stage == rules::Stage::Setup || stage == rules::Stage::Reinforce) {
            game_.place(n);
        } else if (stage == rules::Stage::Attack && selected_ != 0 && !isOwn(n)) {
            attack(selected_, n);
        } else if (stage == rules::Stage::Fortify && selected_ != 0 && n != selected_ && isOwn(n) &&
                   rules::connectedThroughOwn(game_.territories(), selected_, n)) {
            game_.fortify(selected_, n, game_.armies(selected_) - 1);
        } else if ((stage == rules::Stage::Attack || stage == rules::Stage::Fortify) && isOwn(n) &&
                   game_.armies(n) >= 2) {
            selected_ = n;
        }
    }
    const bool changed = game_.territories() != before || game_.stage() != stageBefore ||
                         selected_ != selectedBefore || game_.turn() != turnBefore;
    if (!changed) return;
    if (stageBefore != rules::Stage::Setup && game_.turn() != turnBefore) ++turn_;
    afterRulesChanged();
}

void SimGame::attack(int from, int to) {
    const std::optional<rules::Battle> battle = game_.attack(from, to);
    if (!battle) return;
    battleFrom_ = from;
    battleTo_ = to;
    if (!battle->conquered) return;
    ++conquered_;
    selected_ = 0;
}

void SimGame::clickConquestPanel(Point p, const PageLayout& layout) {
    if (!game_.conquest() || !layout.panelCorner) return;
    const rules::Conquest c = *game_.conquest();
    const Point corner = *layout.panelCorner;
    int count = 0;
    if (scenario_.panel.stepper) {
        if (offset(kLowerTanButton, corner).contains(p)) count = c.least;
        if (offset(kUpperTanButton, corner).contains(p)) count = c.most;
    }
    for (std::size_t i = 0; i < layout.markerFields.size(); ++i) {
        if (layout.markerFields[i].contains(p)) count = c.least + static_cast<int>(i);
    }
    if (count == 0 || !game_.occupy(count)) return;
    afterRulesChanged();
}

void SimGame::tradeUsersCards() {
    if (!usersMove() || game_.stage() != rules::Stage::Reinforce) return;
    while (const auto set =
               rules::findSet(game_.player(userSeat_).cards, game_.territoryList(userSeat_))) {
        if (!game_.trade(*set)) break;
    }
}

void SimGame::afterRulesChanged() {
    if (game_.current() != userSeat_ || game_.stage() != rules::Stage::Attack) {
        if (game_.stage() != rules::Stage::Fortify || game_.current() != userSeat_) selected_ = 0;
    }
    if (selected_ != 0 && (!isOwn(selected_) || game_.armies(selected_) < 2)) selected_ = 0;
    tradeUsersCards();
    checkOver();
    showState();
}

void SimGame::checkOver() {
    if (stage_ != GameStage::Playing) return;
    GameResult result = GameResult::Playing;
    if (game_.winner() == userSeat_) {
        result = GameResult::Won;
    } else if (!game_.player(userSeat_).alive || game_.winner() >= 0) {
        result = GameResult::Lost;
    } else if (game_.stalled()) {
        result = GameResult::Stalled;
    } else if (options_.maxTurns > 0 && turn_ > options_.maxTurns) {
        result = GameResult::TurnLimit;
    }
    if (result == GameResult::Playing) return;
    result_ = result;
    stage_ = GameStage::Over;
    selected_ = 0;
    conquestPanel_ = false;
    syncTerritories();
    // The site shows the game-end panel with the score, and Play Again.
    site_.gameEnded(scenario_);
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
        // A notice stays for a few passes.
        if (realism_() % 4u == 0) desktop_.setVisible(cover_, false);
        return;
    }
    if (static_cast<int>(realism_() % 100u) >= r.coverPercent) return;
    // Over the page's lower or upper right corner.
    const WindowRect page = desktop_.windowRect(browser_.pageArea());
    const int top = realism_() % 2u == 0 ? page.top : page.bottom - 110;
    desktop_.setRect(cover_, WindowRect{page.right - 240, top, page.right, top + 110});
    desktop_.setVisible(cover_, true);
}

}  // namespace ardwyn::sim
