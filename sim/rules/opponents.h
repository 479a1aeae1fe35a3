#pragma once
// The site's built-in players. Each plays through the same `Game` as the
// user, one action at a time, so the page can show every move:
//   Random   any legal move, with an even chance to stop attacking or skip
//            fortifying at each step
//   Greedy   goes for the continent it holds most of, attacks when the
//            whole fight's odds favour it, moves armies from the interior
//            to the border that faces the most enemies
//   Planner  weighs each continent's bonus against what it costs to take,
//            stacks its reinforcements where its best attack starts or its
//            held continents are threatened, breaks other players'
//            continents, hunts players it can eliminate for their cards,
//            and fights on while the exact odds of the whole fight stay good
//   Expert   all of the planner's levers with full knowledge of the rules
//            engine: cards in every hand, trades timed, armies moved into a
//            conquest as the next attack and the border need (expert.h)
// Decisions draw from the `Dice` given, not from the game's own, so the
// dice of the battles do not depend on how often a player deliberates.

#include <optional>
#include <string_view>

#include "sim/rules/game.h"

namespace ardwyn::sim::rules {

enum class OpponentKind { Random, Greedy, Planner, Expert };

inline constexpr std::array<OpponentKind, 4> kOpponentKinds{
    OpponentKind::Random, OpponentKind::Greedy, OpponentKind::Planner, OpponentKind::Expert};

// "random", "greedy", "planner", "expert".
[[nodiscard]] std::string_view opponentKindName(OpponentKind kind);
[[nodiscard]] std::optional<OpponentKind> parseOpponentKind(std::string_view name);

struct Move {
    enum class Kind { Place, Trade, Attack, Occupy, EndAttack, Fortify, EndTurn };
    Kind kind = Kind::EndTurn;
    int a = 0;         // Place: territory; Attack, Fortify: source; Occupy: count
    int b = 0;         // Attack, Fortify: target
    int count = 0;     // Fortify: armies moved
    CardTrio cards{};  // Trade
};

// What a player of the kind does next in the current seat's position.
[[nodiscard]] Move chooseMove(OpponentKind kind, const Game& game, Dice& dice);

// Applies a move; false when the rules refuse it.
bool applyMove(Game& game, const Move& move);

// A move the rules always accept in the current stage, so a player can never
// stall a game by choosing badly.
[[nodiscard]] Move fallbackMove(const Game& game);

// Plays the current seat's next move as a player of the kind would, falling
// back to `fallbackMove` if the rules refuse it. Returns the move played.
Move playMove(Game& game, OpponentKind kind, Dice& dice);

}  // namespace ardwyn::sim::rules
