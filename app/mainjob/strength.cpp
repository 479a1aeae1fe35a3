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
#include "sim/rules/engine_phase.h"
#include "sim/sim_browser.h"
#include "sim/sim_game.h"

namespace ardwyn::strength {

namespace {

namespace lg = label_geometry;
namespace rules = sim::rules;

// Where the board's anchor lies in the browser's game window.
Point boardAnchor() {
    return sim::SimBrowser::pageToWindow(sim::defaultAnchor(sim::ScreenKind::Board));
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
Choice chooseOn(const TerritoryTable& table, int phase, int colour, std::uint32_t seed,
                EngineStrategy strategy, StrongMemory* memory) {
    seedRandom(seed);
    const Move move = chooseMove(table, static_cast<PlayerColour>(colour), phase, strategy, memory);
    return {territoryAtPoint(move.first), territoryAtPoint(move.second)};
}

// A strength game still going after this many turns (one player's turn
// each) counts as a stall: a table of random players rarely ends, and the
// rules engine's own limit would spend most of a run on such games. Games
// with any player that plays to win end far sooner.
constexpr int kStrengthTurnLimit = 1000;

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

Choice engineChoice(const rules::Game& game, std::uint32_t seed, EngineStrategy strategy,
                    StrongMemory* memory) {
    const int phase = rules::enginePhaseOf(game.stage());
    if (phase == kPhaseNone) return {};
    return chooseOn(tableOf(game, boardAnchor()), phase, game.colourOf(game.current()), seed,
                    strategy, memory);
}

std::string_view strategyName(EngineStrategy strategy) {
    return strategy == EngineStrategy::Strong ? "strong" : "standard";
}

std::optional<EngineStrategy> parseStrategy(std::string_view name) {
    for (const EngineStrategy s : {EngineStrategy::Standard, EngineStrategy::Strong}) {
        if (strategyName(s) == name) return s;
    }
    return std::nullopt;
}

std::optional<Opponents> parseOpponents(std::string_view name) {
    if (const auto kind = rules::parseOpponentKind(name)) return Opponents(*kind);
    if (const auto strategy = parseStrategy(name)) return Opponents::assistant(*strategy);
    return std::nullopt;
}

std::string opponentsName(const Opponents& opponents) {
    return std::string(opponents.engine ? strategyName(opponents.strategy)
                                        : rules::opponentKindName(opponents.kind));
}

int occupyCount(const rules::Conquest& conquest, EngineStrategy strategy, std::uint32_t seed,
                SeatMemory& memory) {
    if (strategy == EngineStrategy::Strong)
        return memory.strong.fewestOnConquest ? conquest.least : conquest.most;
    const int choices = conquest.most - conquest.least + 1;
    if (choices < 2 || choices > sim::kMaxConquestMarkers) return conquest.least;
    rules::Dice draw(seed);
    int pick = draw.below(choices);
    for (int again = 0; again < 10 && pick == memory.lastMarker; ++again)
        pick = draw.below(choices);
    memory.lastMarker = pick;
    return conquest.least + pick;
}

void playEngineAction(rules::Game& game, std::uint32_t seed, EngineStrategy strategy,
                      SeatMemory& memory) {
    switch (game.stage()) {
        case rules::Stage::Setup:
        case rules::Stage::Reinforce: {
            if (game.stage() == rules::Stage::Reinforce) {
                while (const auto set = rules::findSet(game.player(game.current()).cards,
                                                       game.territoryList(game.current()))) {
                    if (!game.trade(*set)) break;
                }
            }
            const Choice c = engineChoice(game, seed, strategy, &memory.strong);
            if (c.first != 0 && game.place(c.first)) return;
            break;
        }
        case rules::Stage::Attack: {
            const Choice c = engineChoice(game, seed, strategy, &memory.strong);
            if (c.first != 0 && c.second != 0 && game.attack(c.first, c.second)) return;
            if (game.endAttack()) return;
            break;
        }
        case rules::Stage::Occupy:
            if (game.conquest() &&
                game.occupy(occupyCount(*game.conquest(), strategy, seed, memory))) {
                return;
            }
            break;
        case rules::Stage::Fortify: {
            const Choice c = engineChoice(game, seed, strategy, &memory.strong);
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

GameOutcome playGame(Contender contender, const Opponents& opponents, int players, int seat,
                     std::uint32_t seed, EngineStrategy strategy) {
    rules::GameConfig config;
    for (int i = 0; i < players; ++i) config.colours.push_back(i < 5 ? i + 1 : 0);
    config.seed = seed;
    config.safetyTurnLimit = kStrengthTurnLimit;
    rules::Game game(config);
    rules::Dice decisions(seed * 2654435761u + 17u);
    // One memory per seat the assistant plays.
    std::vector<SeatMemory> memories(static_cast<std::size_t>(players));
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
            playEngineAction(game, seed ^ (++actions * 0x9e3779b9u), strategy,
                             memories[static_cast<std::size_t>(seat)]);
        } else if (!measured && opponents.engine) {
            playEngineAction(game, seed ^ (++actions * 0x9e3779b9u), opponents.strategy,
                             memories[static_cast<std::size_t>(game.current())]);
        } else {
            (void)rules::playMove(game, measured ? rules::OpponentKind::Random : opponents.kind,
                                  decisions);
        }
    }
    return {game.winner() == seat, game.stalled(), game.turn()};
}

std::vector<StrengthRow> measure(const std::vector<Opponents>& opponents,
                                 const std::vector<int>& playerCounts, int seeds,
                                 std::uint32_t firstSeed, EngineStrategy strategy) {
    std::vector<StrengthRow> rows;
    for (const Opponents& kind : opponents) {
        for (const int players : playerCounts) {
            StrengthRow row;
            row.opponents = kind;
            row.players = players;
            for (int k = 0; k < seeds; ++k) {
                const std::uint32_t seed = firstSeed + static_cast<std::uint32_t>(k);
                for (int seat = 0; seat < players; ++seat) {
                    for (const Contender c : {Contender::Engine, Contender::RandomPlayer}) {
                        const GameOutcome o = playGame(c, kind, players, seat, seed, strategy);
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
                      opponentsName(r.opponents).c_str(), r.players, r.engine.games, r.engine.wins,
                      r.engine.value(), r.engine.low(), r.engine.high(), 1.0 / r.players,
                      r.floor.value(), r.floor.low(), r.floor.high(),
                      r.engine.stalls + r.floor.stalls);
        out << line;
    }
}

void writeComparison(const std::vector<StrengthRow>& standard,
                     const std::vector<StrengthRow>& strong, std::ostream& out) {
    out << "| opponents | players | games | 1/N | Standard share (95% CI) | "
           "Strong share (95% CI) | random player share (95% CI) | stalls |\n"
        << "|---|---|---|---|---|---|---|---|\n";
    char line[320];
    for (std::size_t i = 0; i < standard.size() && i < strong.size(); ++i) {
        const StrengthRow& a = standard[i];
        const StrengthRow& b = strong[i];
        std::snprintf(line, sizeof line,
                      "| %s | %d | %d | %.3f | %.3f (%.3f-%.3f) | %.3f (%.3f-%.3f) | "
                      "%.3f (%.3f-%.3f) | %d |\n",
                      opponentsName(a.opponents).c_str(), a.players, a.engine.games,
                      1.0 / a.players, a.engine.value(), a.engine.low(), a.engine.high(),
                      b.engine.value(), b.engine.low(), b.engine.high(), a.floor.value(),
                      a.floor.low(), a.floor.high(),
                      a.engine.stalls + b.engine.stalls + a.floor.stalls);
        out << line;
    }
}

int checkAgainstPixels(int positions, std::uint32_t seed, std::vector<std::string>& differences,
                       EngineStrategy strategy) {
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
        const int phase = rules::enginePhaseOf(game.stage());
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
            setEngineStrategy(strategy);
            Engine engine;
            (void)engine.think(flags);
            joinEngineWorker();
            const Choice pixels{territoryAtPoint(movePoint(0)), territoryAtPoint(movePoint(1))};
            StrongMemory fastMemory;
            const Choice fast = engineChoice(game, choiceSeed, strategy, &fastMemory);
            if (!(pixels == fast)) {
                differences.push_back(
                    "step " + std::to_string(step) + ": pixels " + std::to_string(pixels.first) +
                    "->" + std::to_string(pixels.second) + ", fast " + std::to_string(fast.first) +
                    "->" + std::to_string(fast.second));
            }
            // How many armies would follow a conquest by the chosen attack.
            const bool pixelsFewest = boardState().strongFewest.load();
            if (pixelsFewest != fastMemory.fewestOnConquest) {
                differences.push_back("step " + std::to_string(step) + ": pixels move the " +
                                      (pixelsFewest ? "fewest" : "most") +
                                      " after a conquest, fast the " +
                                      (pixelsFewest ? "most" : "fewest"));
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
