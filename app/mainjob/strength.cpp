#include "app/mainjob/strength.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>

#include "base/random.h"
#include "board/board_state.h"
#include "board/engine.h"
#include "board/label_geometry.h"
#include "imaging/template_library.h"
#include "platform/sim/sim_desktop.h"
#include "screen/game_screen.h"
#include "settings/settings.h"
#include "sim/game_renderer.h"
#include "sim/sim_browser.h"

namespace ardwyn::strength {

namespace {

namespace lg = label_geometry;
namespace rules = sim::rules;

// Where the board's anchor lies in the browser's game window.
Point boardAnchor() {
    return sim::SimBrowser::pageToWindow(sim::defaultAnchor(sim::ScreenKind::Board));
}

int phaseOf(rules::Stage stage) {
    switch (stage) {
        case rules::Stage::Setup:
        case rules::Stage::Reinforce:
            return kPhaseDeploy;
        case rules::Stage::Attack:
            return kPhaseAttack;
        case rules::Stage::Fortify:
            return kPhaseFortify;
        default:
            return kPhaseNone;
    }
}

int territoryAtPoint(Point p) {
    if (p.isNone()) return 0;
    const Point anchor = boardAnchor();
    for (int n = 1; n <= kTerritoryCount; ++n) {
        if (lg::clickPoint(anchor, n) == p) return n;
    }
    return 0;
}

// The engine's choice on a table, as its worker makes it.
Choice chooseOn(const TerritoryTable& table, int phase, int colour, std::uint32_t seed) {
    seedRandom(seed);
    const Move move = chooseMove(table, static_cast<PlayerColour>(colour), phase);
    return {territoryAtPoint(move.first), territoryAtPoint(move.second)};
}

// Per-turn bound on the engine's actions, far above any real turn.
constexpr int kMaxActionsPerTurn = 5000;

double wilson(int wins, int games, bool upper) {
    if (games == 0) return 0.0;
    constexpr double z = 1.959963984540054;
    const double n = games;
    const double p = wins / n;
    const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
    const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
    return upper ? std::min(1.0, centre + half) : std::max(0.0, centre - half);
}

}  // namespace

double Share::low() const {
    return wilson(wins, games, false);
}

double Share::high() const {
    return wilson(wins, games, true);
}

TerritoryTable tableOf(const rules::Game& game, Point anchor) {
    TerritoryTable table;
    table.reserve(kTerritoryCount);
    for (int n = 1; n <= kTerritoryCount; ++n) {
        const rules::TerritoryState& t = game.territory(n);
        const int colour = t.owner >= 0 ? game.colourOf(t.owner) : 0;
        const Point click = lg::clickPoint(anchor, n);
        table.emplace_back(n, colour, t.armies, click.x, click.y);
    }
    return table;
}

Choice engineChoice(const rules::Game& game, std::uint32_t seed) {
    const int phase = phaseOf(game.stage());
    if (phase == kPhaseNone) return {};
    return chooseOn(tableOf(game, boardAnchor()), phase, game.colourOf(game.current()), seed);
}

void playEngineAction(rules::Game& game, std::uint32_t seed) {
    switch (game.stage()) {
        case rules::Stage::Setup:
        case rules::Stage::Reinforce: {
            if (game.stage() == rules::Stage::Reinforce && game.mustTrade()) {
                const auto set = rules::findSet(game.player(game.current()).cards,
                                                game.territoryList(game.current()));
                if (set && game.trade(*set)) return;
            }
            const Choice c = engineChoice(game, seed);
            if (c.first != 0 && game.place(c.first)) return;
            break;
        }
        case rules::Stage::Attack: {
            const Choice c = engineChoice(game, seed);
            if (c.first != 0 && c.second != 0 && game.attack(c.first, c.second)) return;
            if (game.endAttack()) return;
            break;
        }
        case rules::Stage::Occupy:
            // All armies but one follow the conquest, as the site moves them.
            if (game.conquest() && game.occupy(game.conquest()->most)) return;
            break;
        case rules::Stage::Fortify: {
            const Choice c = engineChoice(game, seed);
            if (c.first != 0 && c.second != 0 &&
                game.fortify(c.first, c.second, game.armies(c.first) - 1)) {
                return;
            }
            if (game.endTurn()) return;
            break;
        }
        default:
            return;
    }
    (void)rules::applyMove(game, rules::fallbackMove(game));
}

GameOutcome playGame(Contender contender, rules::OpponentKind kind, int players, int seat,
                     std::uint32_t seed) {
    rules::GameConfig config;
    for (int i = 0; i < players; ++i) config.colours.push_back(i < 5 ? i + 1 : 0);
    config.seed = seed;
    rules::Game game(config);
    rules::Dice decisions(seed * 2654435761u + 17u);
    std::uint32_t actions = 0;
    int lastTurn = -1;
    int actionsThisTurn = 0;
    while (!game.over()) {
        if (game.turn() != lastTurn) {
            lastTurn = game.turn();
            actionsThisTurn = 0;
        }
        const bool measured = game.current() == seat;
        if (measured && ++actionsThisTurn > kMaxActionsPerTurn) {
            (void)rules::applyMove(game, rules::fallbackMove(game));
            continue;
        }
        if (measured && contender == Contender::Engine) {
            playEngineAction(game, seed ^ (++actions * 0x9e3779b9u));
        } else {
            (void)rules::playMove(game, measured ? rules::OpponentKind::Random : kind, decisions);
        }
    }
    return {game.winner() == seat, game.stalled(), game.turn()};
}

std::vector<StrengthRow> measure(const std::vector<rules::OpponentKind>& kinds,
                                 const std::vector<int>& playerCounts, int seeds,
                                 std::uint32_t firstSeed) {
    std::vector<StrengthRow> rows;
    for (const rules::OpponentKind kind : kinds) {
        for (const int players : playerCounts) {
            StrengthRow row;
            row.kind = kind;
            row.players = players;
            for (int k = 0; k < seeds; ++k) {
                const std::uint32_t seed = firstSeed + static_cast<std::uint32_t>(k);
                for (int seat = 0; seat < players; ++seat) {
                    for (const Contender c : {Contender::Engine, Contender::RandomPlayer}) {
                        const GameOutcome o = playGame(c, kind, players, seat, seed);
                        Share& share = c == Contender::Engine ? row.engine : row.floor;
                        ++share.games;
                        if (o.won) ++share.wins;
                        if (o.stalled) ++share.stalls;
                    }
                }
            }
            rows.push_back(row);
        }
    }
    resetBoardState();
    return rows;
}

void writeTable(const std::vector<StrengthRow>& rows, std::ostream& out) {
    out << "| opponents | players | games | engine wins | engine share (95% CI) | 1/N | "
           "random player share (95% CI) | stalls |\n"
        << "|---|---|---|---|---|---|---|---|\n";
    char line[256];
    for (const StrengthRow& r : rows) {
        std::snprintf(line, sizeof line,
                      "| %s | %d | %d | %d | %.3f (%.3f-%.3f) | %.3f | %.3f (%.3f-%.3f) | %d |\n",
                      std::string(rules::opponentKindName(r.kind)).c_str(), r.players,
                      r.engine.games, r.engine.wins, r.engine.value(), r.engine.low(),
                      r.engine.high(), 1.0 / r.players, r.floor.value(), r.floor.low(),
                      r.floor.high(), r.engine.stalls + r.floor.stalls);
        out << line;
    }
}

int checkAgainstPixels(int positions, std::uint32_t seed, std::vector<std::string>& differences) {
    resetBoardState();
    const Settings saved = settings();
    settings() = Settings{};
    SimDesktop desk;
    sim::SimBrowser browser(desk);
    const TemplateLibrary templates = TemplateLibrary::builtIn();
    int compared = 0;
    rules::GameConfig config;
    config.colours = {1, 2, 3, 4};
    config.seed = seed;
    rules::Game game(config);
    rules::Dice decisions(seed + 99u);
    std::uint32_t step = 0;
    while (compared < positions && !game.over()) {
        ++step;
        const int phase = phaseOf(game.stage());
        bool fits = true;
        for (const rules::TerritoryState& t : game.territories())
            fits = fits && sim::armiesFit(t.armies);
        // Every few actions of every seat, a position at a stage with a board move.
        if (phase != kPhaseNone && fits && step % 7 == 0) {
            sim::Scenario s = sim::defaultScenario(sim::ScreenKind::Board);
            for (int n = 1; n <= kTerritoryCount; ++n) {
                const rules::TerritoryState& t = game.territory(n);
                s.territories[static_cast<std::size_t>(n - 1)] = {game.colourOf(t.owner), t.armies};
            }
            s.phase = phase;
            s.colour = static_cast<PlayerColour>(game.colourOf(game.current()));
            browser.showPage(sim::renderPage(s));
            resetBoardState();
            GameScreen screen(desk, templates);
            for (int attempt = 0; attempt < 6 && !screen.locateGame(); ++attempt) {
            }
            const ElementFlags flags = screen.readScreenState();
            const std::uint32_t choiceSeed = seed + step;
            setWorkerSeed(choiceSeed);
            Engine engine;
            (void)engine.think(flags);
            joinEngineWorker();
            const Choice pixels{territoryAtPoint(movePoint(0)), territoryAtPoint(movePoint(1))};
            const Choice fast = engineChoice(game, choiceSeed);
            if (!(pixels == fast)) {
                differences.push_back(
                    "step " + std::to_string(step) + ": pixels " + std::to_string(pixels.first) +
                    "->" + std::to_string(pixels.second) + ", fast " + std::to_string(fast.first) +
                    "->" + std::to_string(fast.second));
            }
            ++compared;
        }
        (void)rules::playMove(game, rules::OpponentKind::Greedy, decisions);
    }
    resetBoardState();
    settings() = saved;
    return compared;
}

}  // namespace ardwyn::strength
