#pragma once
// The site's expert player: it knows the rules engine in full (every hand of
// cards, the next trade's value, the reinforcements of each seat) and plays
// the public wisdom of the game: take the continent whose bonus is worth
// most against the armies it costs and the ways in it leaves to guard, guard
// what it holds, break other players' continents, attack only while the
// exact odds of the whole fight are good for what the territory is worth,
// hunt players it can finish for their cards, move into a conquest what the
// next attack needs and leave behind what the border needs, and trade cards
// when the armies are needed or the set is worth most.

#include "sim/rules/game.h"
#include "sim/rules/opponents.h"

namespace ardwyn::sim::rules {

// The expert's next move in the current seat's position.
[[nodiscard]] Move expertMove(const Game& game);

}  // namespace ardwyn::sim::rules
