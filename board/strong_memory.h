#pragma once
// What the strong chooser remembers between its passes. It never needs it:
// a chooser started in the middle of a turn, or after a misread, starts
// from nothing and plays on sanely.

namespace ardwyn {

struct StrongMemory {
    // Territories the user held on the latest deploy pass (-1: none seen),
    // so that an attack knows whether this turn has conquered (and so earned
    // a card) already.
    int ownAtDeploy = -1;
    // Whether a conquest by the attack chosen last moves the fewest armies
    // in (else the most).
    bool fewestOnConquest = false;
};

}  // namespace ardwyn
