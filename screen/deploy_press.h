#pragma once
// A deploy press whose whole effect on the page is known beforehand. While
// armies are left to place, a click on an own territory puts one army there
// and changes nothing else the reader reads: no flag, no phase, no other
// label. Once a page reads exactly that, and held still over one look, it is
// the page the press aimed at in every region read, whichever part of it was
// drawn last. The last army of a deploy is no such press (the phase moves
// on), nor is any press of the game's opening placement (the turn moves on
// after each army), so the tally below only vouches for a press when the
// rules leave at least two armies to place before it.

namespace ardwyn {

struct PageLook;

// The own armies and territories a look reads.
[[nodiscard]] int ownArmies(const PageLook& look);
[[nodiscard]] int ownTerritories(const PageLook& look);

// Whether `after` reads as `before` with one army more on territory
// `territory` (1 to 42, an own one), in the same place, and nothing else.
[[nodiscard]] bool showsOneArmyMore(const PageLook& before, const PageLook& after, int territory);

// Follows the looks acted on to bound the armies left to place.
class DeployTally {
  public:
    // Every look acted on, in order.
    void noteActed(const PageLook& look);
    // At least how many armies are left to place on the page of `look`, the
    // last one acted on (0 when that cannot be told). The count a turn brings
    // is at least a third of the own territories, and never under 3;
    // continents and cards only add to it, so the bound never overshoots.
    [[nodiscard]] int leftAtLeast(const PageLook& look) const;
    void reset();

  private:
    // An own attack or fortify phase was acted on since the board was last
    // left (a new game opens with its placement, which is no turn).
    bool turnSeen_ = false;
    // The fewest own armies read on a deploy page since the last own attack
    // or fortify phase: the armies before the first of this turn's placements
    // (-1: no deploy page yet). Armies only grow while deploying.
    int deployLow_ = -1;
};

}  // namespace ardwyn
