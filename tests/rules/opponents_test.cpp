// The built-in players: whole seeded games of each kind finish with a
// winner, every move they make is legal, and a seed replays a game exactly.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "sim/rules/opponents.h"

namespace ardwyn::sim::rules {
namespace {

struct Outcome {
    int winner = -1;
    bool stalled = false;
    int turns = 0;
    int refused = 0;
    Territories board{};
};

// Plays a whole game with one kind in every seat, counting the moves the
// rules refused (a player that chooses an illegal move falls back).
Outcome playOut(std::vector<OpponentKind> seats, std::uint32_t seed) {
    GameConfig config;
    for (std::size_t s = 0; s < seats.size(); ++s)
        config.colours.push_back(static_cast<int>(s) + 1);
    config.seed = seed;
    Game game(config);
    Dice decisions(seed ^ 0x5eedu);
    Outcome outcome;
    while (!game.over()) {
        const OpponentKind kind = seats[static_cast<std::size_t>(game.current())];
        const Move move = chooseMove(kind, game, decisions);
        if (!applyMove(game, move)) {
            ++outcome.refused;
            applyMove(game, fallbackMove(game));
        }
    }
    outcome.winner = game.winner();
    outcome.stalled = game.stalled();
    outcome.turns = game.turn();
    outcome.board = game.territories();
    return outcome;
}

TEST(Opponents, EachKindFinishesSeededGamesWithAWinner) {
    // Every opponent of one kind, against a greedy player in seat 0 standing
    // in for a user who attacks. (A table of random players only drifts: with
    // three or more of them nobody ever gathers enough to finish.)
    for (OpponentKind kind : kOpponentKinds) {
        for (int players : {2, 3, 5, 6}) {
            for (std::uint32_t seed : {1u, 2u}) {
                std::vector<OpponentKind> seats(static_cast<std::size_t>(players), kind);
                seats[0] = OpponentKind::Greedy;
                const Outcome o = playOut(seats, seed * 100 + static_cast<std::uint32_t>(players));
                SCOPED_TRACE(std::string(opponentKindName(kind)) + ", " + std::to_string(players) +
                             " players, seed " + std::to_string(seed));
                EXPECT_FALSE(o.stalled);
                ASSERT_GE(o.winner, 0);
                EXPECT_EQ(o.refused, 0);
                for (const TerritoryState& t : o.board) EXPECT_EQ(t.owner, o.winner);
            }
        }
    }
}

TEST(Opponents, TablesOfOneStrongKindFinish) {
    for (OpponentKind kind : {OpponentKind::Greedy, OpponentKind::Planner}) {
        for (int players : {2, 4, 6}) {
            const Outcome o =
                playOut(std::vector<OpponentKind>(static_cast<std::size_t>(players), kind),
                        static_cast<std::uint32_t>(players));
            EXPECT_FALSE(o.stalled) << opponentKindName(kind) << ", " << players << " players";
            EXPECT_EQ(o.refused, 0);
        }
    }
}

TEST(Opponents, MixedTablesFinishAndTheStrongerKindsWinMore) {
    // One seat of every kind round the table, the order rotated.
    std::array<int, kOpponentKinds.size()> wins{};
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        std::vector<OpponentKind> seats(kOpponentKinds.begin(), kOpponentKinds.end());
        std::rotate(seats.begin(), seats.begin() + seed % seats.size(), seats.end());
        const Outcome o = playOut(seats, seed);
        ASSERT_FALSE(o.stalled) << "seed " << seed;
        EXPECT_EQ(o.refused, 0);
        ASSERT_GE(o.winner, 0) << "seed " << seed;
        ASSERT_LT(static_cast<std::size_t>(o.winner), seats.size()) << "seed " << seed;
        ++wins.at(static_cast<std::size_t>(seats[static_cast<std::size_t>(o.winner)]));
    }
    const int random = wins[static_cast<std::size_t>(OpponentKind::Random)];
    EXPECT_GT(12 - random, random);
}

TEST(Opponents, ASeedReplaysAGame) {
    const std::vector<OpponentKind> seats{OpponentKind::Planner, OpponentKind::Random,
                                          OpponentKind::Greedy, OpponentKind::Random};
    const Outcome a = playOut(seats, 77);
    const Outcome b = playOut(seats, 77);
    const Outcome c = playOut(seats, 78);
    EXPECT_EQ(a.turns, b.turns);
    EXPECT_EQ(a.winner, b.winner);
    EXPECT_TRUE(a.board == b.board);
    EXPECT_FALSE(a.turns == c.turns && a.winner == c.winner);
}

TEST(Opponents, KindNamesRoundTrip) {
    for (OpponentKind kind : kOpponentKinds) {
        EXPECT_EQ(parseOpponentKind(opponentKindName(kind)), kind);
    }
    EXPECT_FALSE(parseOpponentKind("clever").has_value());
}

}  // namespace
}  // namespace ardwyn::sim::rules
