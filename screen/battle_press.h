#pragma once
// An attack press whose whole effect on the page the rules fix, whatever the
// dice throw. One battle: the attacker throws min(3, source - 1) dice, the
// defender min(2, target), and exactly min(attacker's dice, defender's dice)
// armies are lost in all, split between the source and the target; nothing
// else read changes. A page that reads both counts lowered by losses that
// sum to exactly that total (each still at least 1, owners unchanged, every
// other reading as on the page pressed from) shows the battle's complete
// effect: a page with one of the two labels still drawn old reads a smaller
// sum, unless one side took every loss, and then the other label's old
// count is also its true count. That last holds only while the target
// cannot have fallen: a conquest that moved the attacking armies in lowers
// the source by as much, so a page whose target still reads old is vouched
// for only when the target held more armies than the battle can take.

namespace ardwyn {

struct PageLook;

// The armies one battle takes in all, from the source's and the target's
// counts before it (0 when no battle can be fought: a source under 2, a
// target under 1).
[[nodiscard]] int battleLosses(int source, int target);

// Whether `after` reads as `before` with the complete effect of one battle
// of territory `from` (own, 1 to 42) on territory `to` (another player's),
// the target not fallen, in the same place, and nothing else.
[[nodiscard]] bool showsBattleEffect(const PageLook& before, const PageLook& after, int from,
                                     int to);

}  // namespace ardwyn
