#include "sim/sim_game.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace ardwyn::sim {

namespace {

constexpr std::array<PlayerColour, 5> kSiteColours{PlayerColour::Blue, PlayerColour::Red,
                                                   PlayerColour::Yellow, PlayerColour::Purple,
                                                   PlayerColour::Green};

}  // namespace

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
    // Until the page is drawn for its new size, what shows is no finished page.
    browser_.setScaleChangedCallback([this] { shownFinished_ = false; });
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
    expireNotice();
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

}  // namespace ardwyn::sim
