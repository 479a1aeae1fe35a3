#include "board/strong_engine.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "board/battle_odds.h"
#include "board/board_state.h"
#include "board/continents.h"

namespace ardwyn {

namespace {

// Owners are colour numbers 0 to 5; anything else read from the screen is
// one more player of its own.
constexpr int kSlots = 7;
constexpr int kOtherSlot = 6;
constexpr int kContinentCount = static_cast<int>(kContinents.size());
// Army counts beyond this are misreads; they are taken as this much.
constexpr int kMostArmies = 100000;

std::size_t at(int n) {
    return static_cast<std::size_t>(n);
}

// The odds a plain territory needs once this turn has earned its card, with
// several rivals left: only a walk-over is worth the armies.
constexpr double kOddsAfterCard = 0.95;
// What a territory must be worth to be attacked after the card at all odds:
// with three or more rivals only the big prizes (a continent's last
// territory, breaking a continent, finishing a player) stay worth the
// armies that would guard against the others.
constexpr double kPrizeAfterCard = 3.0;
constexpr double kPrizeAfterCardManyRivals = 5.0;
// A way in that a held continent leaves to guard weighs as much as this many
// enemy armies to kill on the way: those are spent once, the guard stands
// every turn after, so the continent with the fewest ways in comes first.
constexpr double kWayInCost = 40.0;
// A player down to two territories, or to three, is worth finishing: the
// eliminator takes every card the player holds.
constexpr double kFinishAtTwo = 20.0;
constexpr double kFinishAtThree = 10.0;
constexpr double kNearlyOut = 2.0;  // four territories left
// With several rivals: a territory of the strongest one is worth less (its
// answer hurts most), one of the weakest more (it answers least and may be
// next to fall).
constexpr double kStrongestRival = 0.5;
constexpr double kWeakestRival = 0.5;
// From this many rivals on, a conquest that opens no front of its own keeps
// the armies in the source (measured: it pays with five and six players; with
// four it cost strength against greedy and expert players).
constexpr int kSharedFrontRivals = 4;
// With several rivals: what an enemy stack is worth for the harm it could do
// next turn, on this scale.
constexpr double kBreakMenace = 0.5;

// Territories of each continent that border another continent: the ways in
// that a holder must guard.
const std::array<int, kContinents.size()>& entryCounts() {
    static const std::array<int, kContinents.size()> counts = [] {
        std::array<int, kContinents.size()> c{};
        for (int n = 1; n <= kTerritoryCount; ++n) {
            const int home = continentOf(n);
            for (int m : neighbourRow(n)) {
                if (continentOf(m) != home) {
                    ++c[at(home)];
                    break;
                }
            }
        }
        return c;
    }();
    return counts;
}

// The board as the chooser sees it, with the figures every phase needs.
struct View {
    int own = 0;
    std::array<int, kTerritoryCount + 1> owner{};
    std::array<int, kTerritoryCount + 1> armies{};
    std::array<Point, kTerritoryCount + 1> click{};
    std::array<int, kSlots> territories{};
    std::array<int, kSlots> income{};
    std::array<int, kSlots> total{};   // armies on the board
    int rivals = 0;                    // other players still on the board
    int strongest = -1, weakest = -1;  // of them, by armies
    bool conquered = false;            // this turn has taken a territory
    std::array<std::array<bool, kContinents.size()>, kSlots> holds{};
    int goal = -1;  // the continent to take next

    [[nodiscard]] bool mine(int n) const { return owner[at(n)] == own; }
    [[nodiscard]] bool clickable(int n) const {
        const Point p = click[at(n)];
        return p.x >= 0 && p.y >= 0;
    }
    [[nodiscard]] bool frontier(int n) const {
        for (int m : neighbourRow(n)) {
            if (!mine(m)) return true;
        }
        return false;
    }
};

int slotOf(std::int32_t owner) {
    return owner >= 0 && owner < kOtherSlot ? static_cast<int>(owner) : kOtherSlot;
}

// How many territories of continent c the player does not hold.
int missingIn(const View& v, int player, int c) {
    const Continent& k = kContinents[at(c)];
    int missing = 0;
    for (int n = k.first; n <= k.last; ++n) missing += v.owner[at(n)] == player ? 0 : 1;
    return missing;
}

// The continent whose bonus is worth most against the armies it takes to
// conquer (every enemy army there, and one to leave on each territory) and
// the ways in it leaves to guard, among those the user has a foot in or
// next to.
int chooseGoal(const View& v) {
    int goal = -1;
    double best = 0.0;
    for (int c = 0; c < kContinentCount; ++c) {
        if (v.holds[at(v.own)][at(c)]) continue;
        const Continent& k = kContinents[at(c)];
        int ownHere = 0;
        int cost = 0;
        bool reachable = false;
        for (int n = k.first; n <= k.last; ++n) {
            if (v.mine(n)) {
                ++ownHere;
                reachable = true;
            } else {
                cost += v.armies[at(n)] + 1;
                for (int m : neighbourRow(n)) reachable = reachable || v.mine(m);
            }
        }
        if (!reachable) continue;
        const double share = static_cast<double>(ownHere) / k.size();
        const double value = (k.bonus + 1.0) * (1.0 + 2.0 * share) /
                             (1.0 + cost + kWayInCost * entryCounts()[at(c)]);
        if (value > best) {
            best = value;
            goal = c;
        }
    }
    return goal;
}

View makeView(const TerritoryTable& board, PlayerColour colour) {
    View v;
    v.own = slotOf(static_cast<std::int32_t>(colour));
    for (int n = 1; n <= kTerritoryCount; ++n) {
        const mainType* t = territoryAt(board, n);
        // A missing record is someone else's single army, never clicked.
        v.owner[at(n)] = t != nullptr ? slotOf(t->owner) : kOtherSlot;
        v.armies[at(n)] = t != nullptr ? std::clamp(t->armies, 1, kMostArmies) : 1;
        v.click[at(n)] = t != nullptr ? t->clickPoint() : Point::none();
        ++v.territories[at(v.owner[at(n)])];
        v.total[at(v.owner[at(n)])] += v.armies[at(n)];
    }
    for (int p = 0; p < kSlots; ++p) {
        if (p == v.own || v.territories[at(p)] == 0) continue;
        ++v.rivals;
        if (v.strongest < 0 || v.total[at(p)] > v.total[at(v.strongest)]) v.strongest = p;
        if (v.weakest < 0 || v.total[at(p)] < v.total[at(v.weakest)]) v.weakest = p;
    }
    for (int p = 0; p < kSlots; ++p) {
        int income = std::max(3, v.territories[at(p)] / 3);
        for (int c = 0; c < kContinentCount; ++c) {
            v.holds[at(p)][at(c)] = missingIn(v, p, c) == 0;
            if (v.holds[at(p)][at(c)]) income += kContinents[at(c)].bonus;
        }
        v.income[at(p)] = income;
    }
    v.goal = chooseGoal(v);
    return v;
}

// What the strongest enemy next to an own territory could bring against it
// next turn: its stack less the army that stays, and half its owner's
// reinforcements.
double danger(const View& v, int n) {
    double most = 0.0;
    for (int m : neighbourRow(n)) {
        if (v.mine(m)) continue;
        most = std::max(most, v.armies[at(m)] - 1 + 0.5 * v.income[at(v.owner[at(m)])]);
    }
    return most;
}

// The continent held whole by the user that territory n guards, or -1.
int guardedContinent(const View& v, int n) {
    const int c = continentOf(n);
    return c >= 0 && v.holds[at(v.own)][at(c)] && v.frontier(n) ? c : -1;
}

// The harm enemy territory n could do next turn: the most of, over the own
// territories next to it, what the own territory is worth (a held
// continent's way in its bonus and more, a plain one half a territory) times
// the chance that n's stack with half its owner's reinforcements takes it.
double menace(const View& v, int n) {
    const int stack = v.armies[at(n)] - 1 + v.income[at(v.owner[at(n)])] / 2;
    double most = 0.0;
    for (int m : neighbourRow(n)) {
        if (!v.mine(m)) continue;
        const int guarded = guardedContinent(v, m);
        const double value = guarded >= 0 ? 2.0 + kContinents[at(guarded)].bonus : 0.5;
        most = std::max(most, value * captureChance(stack, v.armies[at(m)]));
    }
    return most;
}

// What taking enemy territory n is worth, one plain territory being 1.
double worth(const View& v, int n) {
    const int c = continentOf(n);
    const Continent& k = kContinents[at(c)];
    const int holder = v.owner[at(n)];
    double w = 1.0;
    if (c == v.goal) w += 2.0;
    // The last territory of a continent the user lacks.
    if (missingIn(v, v.own, c) == 1) w += 2.0 + k.bonus;
    // Breaking another player's continent.
    if (v.holds[at(holder)][at(c)]) w += 1.5 + k.bonus;
    // A player nearly out: the eliminator takes the cards.
    const int left = v.territories[at(holder)];
    if (left <= 2) {
        w += kFinishAtTwo;
    } else if (left == 3) {
        w += kFinishAtThree;
    } else if (left == 4) {
        w += kNearlyOut;
    }
    if (v.rivals >= 2) {
        if (holder == v.strongest) w -= kStrongestRival;
        if (holder == v.weakest) w += kWeakestRival;
        // Breaking the stack that could strike next keeps that rival busy
        // rebuilding while the others are answered.
        w += kBreakMenace * menace(v, n);
    }
    return w;
}

// --- Deploy ---

Point chooseDeploy(const View& v) {
    int best = 0;
    double bestScore = -1.0;
    for (int t = 1; t <= kTerritoryCount; ++t) {
        if (!v.mine(t) || !v.clickable(t) || !v.frontier(t)) continue;
        double score = 0.0;
        // The stack this turn's reinforcements would make here.
        const int stack = v.armies[at(t)] - 1 + v.income[at(v.own)];
        for (int e : neighbourRow(t)) {
            if (v.mine(e)) continue;
            score = std::max(score, worth(v, e) * captureChance(stack, v.armies[at(e)]));
        }
        const double deficit = danger(v, t) - v.armies[at(t)];
        const int guarded = guardedContinent(v, t);
        if (guarded >= 0 && deficit > 0) {
            score = std::max(score, 3.0 + kContinents[at(guarded)].bonus + 0.1 * deficit);
        } else if (deficit > 0) {
            score = std::max(score, 0.02 * std::min(deficit, 10.0));
        }
        // Keep stacking where the stack is, so one turn's armies stay together.
        score += 0.001 * std::min(v.armies[at(t)], 1000);
        if (score > bestScore) {
            bestScore = score;
            best = t;
        }
    }
    return best != 0 ? v.click[at(best)] : Point::none();
}

// --- Attack ---

Move chooseAttack(const View& v, int& from, int& to) {
    Move result;
    from = to = 0;
    double bestScore = 0.0;
    for (int t = 1; t <= kTerritoryCount; ++t) {
        if (!v.mine(t) || !v.clickable(t) || v.armies[at(t)] < 2) continue;
        const bool guard = guardedContinent(v, t) >= 0;
        for (int e : neighbourRow(t)) {
            if (v.mine(e) || !v.clickable(e)) continue;
            const double w = worth(v, e);
            const FightOdds odds = fightOdds(v.armies[at(t)] - 1, v.armies[at(e)]);
            // Plain territories need good odds, prizes may take a risk.
            double needed = std::clamp(0.65 - 0.08 * (w - 1.0), 0.35, 0.65);
            // A conquest leaves one army behind: a guard of a held
            // continent goes only for more than a plain territory.
            if (guard && w < 3.0) needed += 0.10;
            // With several rivals one conquest a turn earns the card; after
            // it the armies stay home unless a prize is at stake.
            const double prize = v.rivals >= 3 ? kPrizeAfterCardManyRivals : kPrizeAfterCard;
            if (v.conquered && v.rivals >= 2 && w < prize)
                needed = std::max(needed, kOddsAfterCard);
            if (odds.capture < needed) continue;
            const double score = odds.capture * w;
            if (score > bestScore) {
                bestScore = score;
                result = Move{v.click[at(t)], v.click[at(e)]};
                from = t;
                to = e;
            }
        }
    }
    return result;
}

// Whether, once `to` falls to an attack from `from`, the fewest armies move
// in rather than the most: when the source stays a frontier and the
// conquered territory borders no enemy, the armies are of use only where
// they stand; else they go on with the push.
bool movesFewest(const View& v, int from, int to) {
    auto bordersEnemy = [&](int n) {
        for (int m : neighbourRow(n)) {
            if (m != to && !v.mine(m)) return true;
        }
        return false;
    };
    if (bordersEnemy(from) && !bordersEnemy(to)) return true;
    if (v.rivals < kSharedFrontRivals) return false;
    // With many rivals: when every enemy next to the conquered territory
    // borders the source too, the source's stack faces the same front, and
    // the armies stay where they guard what is already held.
    const auto fromRow = neighbourRow(from);
    for (int m : neighbourRow(to)) {
        if (m == from || v.mine(m)) continue;
        if (std::find(fromRow.begin(), fromRow.end(), m) == fromRow.end()) return false;
    }
    return true;
}

// --- Fortify ---

// Own territories reachable from `from` through own territories.
std::array<bool, kTerritoryCount + 1> reachableFrom(const View& v, int from) {
    std::array<bool, kTerritoryCount + 1> seen{};
    std::array<int, kTerritoryCount> open{};
    std::size_t top = 0;
    seen[at(from)] = true;
    open[top++] = from;
    while (top > 0) {
        const int t = open[--top];
        for (int m : neighbourRow(t)) {
            if (!seen[at(m)] && v.mine(m)) {
                seen[at(m)] = true;
                open[top++] = m;
            }
        }
    }
    return seen;
}

Move chooseFortify(const View& v) {
    // The interior's largest stack; it is of no use where it stands.
    int source = 0;
    for (int t = 1; t <= kTerritoryCount; ++t) {
        if (!v.mine(t) || !v.clickable(t) || v.frontier(t) || v.armies[at(t)] < 2) continue;
        if (source == 0 || v.armies[at(t)] > v.armies[at(source)]) source = t;
    }
    if (source == 0) return {};
    const auto reach = reachableFrom(v, source);
    int target = 0;
    double bestNeed = 0.0;
    for (int t = 1; t <= kTerritoryCount; ++t) {
        if (t == source || !reach[at(t)] || !v.clickable(t) || !v.frontier(t)) continue;
        double need = danger(v, t) - v.armies[at(t)];
        const int guarded = guardedContinent(v, t);
        if (guarded >= 0) need += 5.0 + kContinents[at(guarded)].bonus;
        // Armies are also of use where they will attack next.
        double prize = 0.0;
        for (int e : neighbourRow(t)) {
            if (!v.mine(e)) prize = std::max(prize, worth(v, e));
        }
        need += 0.5 * prize;
        if (target == 0 || need > bestNeed) {
            target = t;
            bestNeed = need;
        }
    }
    if (target == 0) return {};
    return Move{v.click[at(source)], v.click[at(target)]};
}

}  // namespace

Move chooseStrongMove(const TerritoryTable& board, PlayerColour colour, int phase,
                      StrongMemory& memory) {
    if (board.empty() || colour == PlayerColour::None) return {};
    if (phase != kPhaseDeploy && phase != kPhaseAttack && phase != kPhaseFortify) return {};
    View view = makeView(board, colour);
    const int held = view.territories[at(view.own)];
    view.conquered = memory.ownAtDeploy >= 0 && held > memory.ownAtDeploy;
    switch (phase) {
        case kPhaseDeploy:
            memory.ownAtDeploy = held;
            return Move{chooseDeploy(view), Point::none()};
        case kPhaseAttack: {
            int from = 0;
            int to = 0;
            const Move m = chooseAttack(view, from, to);
            memory.fewestOnConquest = from != 0 && movesFewest(view, from, to);
            return m;
        }
        default:
            return chooseFortify(view);
    }
}

Move chooseStrongMove(const TerritoryTable& board, PlayerColour colour, int phase) {
    StrongMemory fresh;
    return chooseStrongMove(board, colour, phase, fresh);
}

}  // namespace ardwyn
