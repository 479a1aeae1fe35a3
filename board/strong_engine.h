#pragma once
// The "Strong" move chooser: plays to win on the same inputs as the
// standard chooser (the 42 owners and army counts, the phase, the user's
// colour) and answers with the same kind of move. It values continents by
// their bonus against the armies needed to take and hold them, stacks its
// reinforcements where the chosen attack starts or where a held continent
// is threatened, attacks only while the exact odds of the whole fight are
// good enough for what the territory is worth (taking the last territory of
// a continent, breaking another player's continent, finishing a player),
// and fortifies from the interior toward the most threatened frontier.
// With an attack it decides how many armies follow a conquest: the fewest
// when the source stays a frontier and the conquered territory borders no
// enemy, or, with four rivals or more, when every enemy next to the
// conquered territory borders the source too; else the most.
// Its memory between passes is whether this turn has conquered yet and
// that decision; every other choice is made from the board alone, so it is
// sane whenever it is started and after any misread.

#include "board/engine.h"
#include "board/strong_memory.h"
#include "board/territory.h"

namespace ardwyn {

// The move on `board` for `phase` (kPhaseDeploy, kPhaseAttack, kPhaseFortify)
// and the user's `colour`; no move without a colour or a phase, and no
// attack when none is worth its odds.
[[nodiscard]] Move chooseStrongMove(const TerritoryTable& board, PlayerColour colour, int phase,
                                    StrongMemory& memory);
// The same from an empty memory.
[[nodiscard]] Move chooseStrongMove(const TerritoryTable& board, PlayerColour colour, int phase);

}  // namespace ardwyn
