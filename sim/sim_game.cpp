#include "sim/sim_game.h"

#include <algorithm>
#include <array>
#include <optional>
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

bool inside(const std::optional<DialogButtonPlace>& b, Point p) {
    return b && b->box.contains(p);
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
      decisions_(options.seed) {
    browser_.setPageClickCallback([this](Point p) { click(p); });
    browser_.setPageResizedCallback([this](Size size) {
        scenario_.pageSize = size;
        redraw();
    });
    // Every capture of the page first catches up with the other players.
    desktop_.setPaintCallback(browser_.pageArea(), [this](Image&) { update(); });
    newGame();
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
    nextOpponentMove_ = desktop_.tickCount() + options_.opponentMoveMs;
    showState();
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
    if (showsBoard(kind)) return;
    scenario_.screen = kind;
    scenario_.anchor = defaultAnchor(kind);
    scenario_.buttons = DialogButtons{};
    stage_ = GameStage::Lobby;
    redraw();
}

void SimGame::update() {
    playOpponents(false);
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
    const PageLayout layout = layoutPage(scenario_);
    if (scenario_.buttons.any() && showsBoard(scenario_.screen)) {
        clickDialog(p, layout);
        return;
    }
    switch (scenario_.screen) {
        case ScreenKind::Board:
        case ScreenKind::Dialogs:
            if (stage_ == GameStage::Playing) clickBoard(p, layout);
            return;
        case ScreenKind::Panel:
            if (conquestPanel_) {
                clickConquestPanel(p, layout);
            } else if (inside(layout.panelBox, p)) {
                scenario_.screen = ScreenKind::Board;
                scenario_.markers.clear();
                redraw();
            }
            return;
        case ScreenKind::GameEnd:
            if (inside(layout.actionButton, p)) showLobby(ScreenKind::Play);
            return;
        default:
            if (inside(layout.actionButton, p)) newGame();
            return;
    }
}

void SimGame::clickDialog(Point p, const PageLayout& layout) {
    DialogButtons& b = scenario_.buttons;
    if (inside(layout.yes, p) || inside(layout.no, p)) {
        b.yes = false;
        b.no = false;
    } else if (inside(layout.startGame, p)) {
        b.startGame = false;
    } else if (inside(layout.playAgain, p)) {
        b.playAgain = false;
        if (stage_ == GameStage::Over) {
            newGame();
            return;
        }
    } else {
        return;
    }
    redraw();
}

void SimGame::clickBoard(Point p, const PageLayout& layout) {
    ++boardClicks_;
    const rules::Territories before = game_.territories();
    const rules::Stage stageBefore = game_.stage();
    const int selectedBefore = selected_;
    const int turnBefore = game_.turn();
    if (usersMove()) {
        const rules::Stage stage = game_.stage();
        const int n = territoryAt(scenario_.anchor, p);
        if (inside(layout.phaseButton, p)) {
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
    if (!changed) {
        ++refusedClicks_;
        return;
    }
    if (stageBefore != rules::Stage::Setup && game_.turn() != turnBefore) ++turn_;
    afterRulesChanged();
}

void SimGame::attack(int from, int to) {
    const std::optional<rules::Battle> battle = game_.attack(from, to);
    if (!battle || !battle->conquered) return;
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
    ++boardClicks_;
    if (count == 0 || !game_.occupy(count)) {
        ++refusedClicks_;
        return;
    }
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
}

void SimGame::showState() {
    if (stage_ == GameStage::Lobby) return;
    for (int n = 1; n <= kTerritoryCount; ++n) {
        TerritoryLook& t = scenario_.territories[static_cast<std::size_t>(n - 1)];
        t.owner = game_.colourOf(game_.owner(n));
        t.armies = game_.armies(n);
    }
    if (stage_ == GameStage::Over) {
        scenario_.screen = ScreenKind::GameEnd;
        scenario_.anchor = defaultAnchor(ScreenKind::GameEnd);
        scenario_.panel = PanelParts{false, false, true};
        scenario_.markers.clear();
        scenario_.score = ownedBy(scenario_.colour) * 100 + conquered_ * 10;
        scenario_.buttons = DialogButtons{};
        scenario_.buttons.playAgain = true;
        redraw();
        return;
    }
    const bool users = usersMove();
    const rules::Stage stage = game_.stage();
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
    browser_.showPage(renderPage(scenario_));
}

}  // namespace ardwyn::sim
