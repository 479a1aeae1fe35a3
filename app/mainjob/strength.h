#pragma once
// The move engine's strength against the site's built-in players. In this
// fast mode the engine's own code chooses the moves of its seat directly on
// the rules engine, without pixels: the board it sees is the one board
// reading would give for the position (checkAgainstPixels shows that the
// pixel pipeline picks the same moves on the same positions). Games are
// paired by seed, and the engine's seat rotates round the table; a player
// of random legal moves in the same seat gives the floor.

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "board/board_state.h"
#include "board/territory.h"
#include "sim/rules/game.h"
#include "sim/rules/opponents.h"

namespace ardwyn::strength {

// The 42 territories as board reading reports them for the position: owner
// colours, armies, and the click points of a board anchored at `anchor`.
[[nodiscard]] TerritoryTable tableOf(const sim::rules::Game& game, Point anchor);

// The assistant's choice for the current seat: territory numbers of the
// move's first and second click (0: none), drawn with the given seed.
struct Choice {
    int first = 0;
    int second = 0;
    friend bool operator==(const Choice&, const Choice&) = default;
};
[[nodiscard]] Choice engineChoice(const sim::rules::Game& game, std::uint32_t seed,
                                  EngineStrategy strategy = EngineStrategy::Standard,
                                  StrongMemory* memory = nullptr);

// What the assistant in one seat remembers between its actions: the
// conquest panel's marker it took last (-1: none), which the next pick
// avoids, and the strong chooser's memory.
struct SeatMemory {
    int lastMarker = -1;
    StrongMemory strong;
};

// How many armies the assistant moves into a conquest, as the site's panel
// takes its click: Strong takes the most; Standard takes the fewest from the
// stepper (the lowest flagged element is its lower edge) and a drawn marker
// (not the one taken last, ten draws at most) when the panel shows markers.
[[nodiscard]] int occupyCount(const sim::rules::Conquest& conquest, EngineStrategy strategy,
                              std::uint32_t seed, SeatMemory& memory);

// Plays the current seat's next action as the assistant would on the site:
// the site trades every set the user holds as a reinforcement begins, and the
// conquest panel takes occupyCount's armies. Refused or missing choices end
// the stage as the site's phase button would.
void playEngineAction(sim::rules::Game& game, std::uint32_t seed, EngineStrategy strategy,
                      SeatMemory& memory);

// "standard", "strong".
[[nodiscard]] std::string_view strategyName(EngineStrategy strategy);
[[nodiscard]] std::optional<EngineStrategy> parseStrategy(std::string_view name);

// Who plays the seats around the measured one: one of the site's players,
// or the assistant with a strategy.
struct Opponents {
    Opponents() = default;
    // The site's players of a kind.
    Opponents(sim::rules::OpponentKind kind) : kind(kind) {}  // NOLINT: a kind is opponents
    // The assistant with `strategy`.
    [[nodiscard]] static Opponents assistant(EngineStrategy strategy) {
        Opponents o;
        o.engine = true;
        o.strategy = strategy;
        return o;
    }

    bool engine = false;
    sim::rules::OpponentKind kind = sim::rules::OpponentKind::Greedy;
    EngineStrategy strategy = EngineStrategy::Standard;
    friend bool operator==(const Opponents&, const Opponents&) = default;
};
// A kind of the site's players ("random", "greedy", ...) or "standard",
// "strong" for the assistant in those seats.
[[nodiscard]] std::optional<Opponents> parseOpponents(std::string_view name);
[[nodiscard]] std::string opponentsName(const Opponents& opponents);

// Whose moves fill the measured seat.
enum class Contender { Engine, RandomPlayer };

struct GameOutcome {
    bool won = false;
    bool stalled = false;
    int turns = 0;
};

// One game: the contender at `seat` (the engine with `strategy`), the
// others all `opponents`.
[[nodiscard]] GameOutcome playGame(Contender contender, const Opponents& opponents, int players,
                                   int seat, std::uint32_t seed,
                                   EngineStrategy strategy = EngineStrategy::Standard);

struct Share {
    int games = 0;
    int wins = 0;
    int stalls = 0;
    [[nodiscard]] double value() const { return games > 0 ? double(wins) / games : 0.0; }
    // Wilson score interval at 95%.
    [[nodiscard]] double low() const;
    [[nodiscard]] double high() const;
};

struct StrengthRow {
    Opponents opponents;
    int players = 0;
    Share engine;
    Share floor;
};

// `seeds` paired seeds for each kind and player count; every seed is played
// once with the contender in each seat.
[[nodiscard]] std::vector<StrengthRow> measure(const std::vector<Opponents>& opponents,
                                               const std::vector<int>& playerCounts, int seeds,
                                               std::uint32_t firstSeed,
                                               EngineStrategy strategy = EngineStrategy::Standard);

// The table of results in Markdown, as the README carries it.
void writeTable(const std::vector<StrengthRow>& rows, std::ostream& out);
// Both strategies' rows (measured on the same seeds) side by side.
void writeComparison(const std::vector<StrengthRow>& standard,
                     const std::vector<StrengthRow>& strong, std::ostream& out);

// Positions from rules games are drawn on the simulated page, read by the
// real screen reader and answered by the engine's worker; the fast mode
// must choose the same moves. Returns the positions compared; mismatches
// are described in `differences`.
int checkAgainstPixels(int positions, std::uint32_t seed, std::vector<std::string>& differences,
                       EngineStrategy strategy = EngineStrategy::Standard);

}  // namespace ardwyn::strength
