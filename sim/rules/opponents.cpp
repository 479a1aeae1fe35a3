#include "sim/rules/opponents.h"

#include <algorithm>
#include <vector>

#include "board/continents.h"
#include "sim/rules/expert.h"

namespace ardwyn::sim::rules {

namespace {

struct Pair {
    int from = 0;
    int to = 0;
};

int enemyNeighbours(const Game& g, int n) {
    int count = 0;
    for (int m : neighbourRow(n)) count += g.owner(m) != g.owner(n) ? 1 : 0;
    return count;
}

int strongestEnemyNeighbour(const Game& g, int n) {
    int most = 0;
    for (int m : neighbourRow(n)) {
        if (g.owner(m) != g.owner(n)) most = std::max(most, g.armies(m));
    }
    return most;
}

int enemyArmiesAround(const Game& g, int n) {
    int sum = 0;
    for (int m : neighbourRow(n)) sum += g.owner(m) != g.owner(n) ? g.armies(m) : 0;
    return sum;
}

std::vector<Pair> legalAttacks(const Game& g) {
    std::vector<Pair> pairs;
    for (int n : g.territoryList(g.current())) {
        if (g.armies(n) < 2) continue;
        for (int m : neighbourRow(n)) {
            if (g.owner(m) != g.current()) pairs.push_back({n, m});
        }
    }
    return pairs;
}

bool holdsContinent(const Game& g, int seat, const Continent& c) {
    for (int n = c.first; n <= c.last; ++n) {
        if (g.owner(n) != seat) return false;
    }
    return true;
}

double ownedShare(const Game& g, int seat, const Continent& c) {
    int owned = 0;
    for (int n = c.first; n <= c.last; ++n) owned += g.owner(n) == seat ? 1 : 0;
    return static_cast<double>(owned) / c.size();
}

// A trade when the hand must be traded, or whenever `eager` and a set is held.
std::optional<Move> tradeMove(const Game& g, bool eager) {
    if (g.stage() != Stage::Reinforce) return std::nullopt;
    if (!eager && !g.mustTrade()) return std::nullopt;
    const std::vector<int> owned = g.territoryList(g.current());
    const auto set = findSet(g.player(g.current()).cards, owned);
    if (!set) return std::nullopt;
    Move m;
    m.kind = Move::Kind::Trade;
    m.cards = *set;
    return m;
}

Move place(int n) {
    Move m;
    m.kind = Move::Kind::Place;
    m.a = n;
    return m;
}

Move attack(Pair p) {
    Move m;
    m.kind = Move::Kind::Attack;
    m.a = p.from;
    m.b = p.to;
    return m;
}

Move occupy(int count) {
    Move m;
    m.kind = Move::Kind::Occupy;
    m.a = count;
    return m;
}

Move fortify(int from, int to, int count) {
    Move m;
    m.kind = Move::Kind::Fortify;
    m.a = from;
    m.b = to;
    m.count = count;
    return m;
}

Move simple(Move::Kind kind) {
    Move m;
    m.kind = kind;
    return m;
}

// --- Random ---

Move randomMove(const Game& g, Dice& dice) {
    const int seat = g.current();
    const std::vector<int> own = g.territoryList(seat);
    switch (g.stage()) {
        case Stage::Setup:
        case Stage::Reinforce: {
            if (auto t = tradeMove(g, dice.below(2) == 0)) return *t;
            return place(own[static_cast<std::size_t>(dice.below(static_cast<int>(own.size())))]);
        }
        case Stage::Attack: {
            const std::vector<Pair> pairs = legalAttacks(g);
            if (pairs.empty() || dice.below(3) == 0) return simple(Move::Kind::EndAttack);
            return attack(
                pairs[static_cast<std::size_t>(dice.below(static_cast<int>(pairs.size())))]);
        }
        case Stage::Occupy: {
            const Conquest& c = *g.conquest();
            return occupy(c.least + dice.below(c.most - c.least + 1));
        }
        case Stage::Fortify: {
            if (dice.below(2) == 0) break;
            std::vector<int> sources;
            for (int n : own) {
                if (g.armies(n) >= 2) sources.push_back(n);
            }
            if (sources.empty()) break;
            const int from =
                sources[static_cast<std::size_t>(dice.below(static_cast<int>(sources.size())))];
            std::vector<int> targets;
            for (int n : own) {
                if (n != from && connectedThroughOwn(g.territories(), from, n)) {
                    targets.push_back(n);
                }
            }
            if (targets.empty()) break;
            const int to =
                targets[static_cast<std::size_t>(dice.below(static_cast<int>(targets.size())))];
            return fortify(from, to, 1 + dice.below(g.armies(from) - 1));
        }
        case Stage::Over:
            break;
    }
    return simple(Move::Kind::EndTurn);
}

// --- Shared by the greedy player and the planner ---

// Moves the interior's largest stack to the connected border territory that
// `need` rates highest; ends the turn when there is none.
template <typename Need>
Move fortifyFromInterior(const Game& g, Need need) {
    const std::vector<int> own = g.territoryList(g.current());
    int source = 0;
    for (int n : own) {
        if (enemyNeighbours(g, n) == 0 && g.armies(n) >= 2 &&
            (source == 0 || g.armies(n) > g.armies(source))) {
            source = n;
        }
    }
    if (source == 0) return simple(Move::Kind::EndTurn);
    int target = 0;
    double best = 0.0;
    for (int n : own) {
        if (enemyNeighbours(g, n) == 0 || !connectedThroughOwn(g.territories(), source, n))
            continue;
        const double value = need(n);
        if (target == 0 || value > best) {
            target = n;
            best = value;
        }
    }
    if (target == 0) return simple(Move::Kind::EndTurn);
    return fortify(source, target, g.armies(source) - 1);
}

// --- Greedy ---

// The continent not yet held of which the player owns the largest share.
int greedyContinent(const Game& g, int seat) {
    int best = -1;
    double bestShare = -1.0;
    for (int i = 0; i < static_cast<int>(kContinents.size()); ++i) {
        const Continent& c = kContinents[static_cast<std::size_t>(i)];
        const double share = ownedShare(g, seat, c);
        if (share >= 1.0) continue;
        if (share > bestShare) {
            best = i;
            bestShare = share;
        }
    }
    return best;
}

Move greedyMove(const Game& g) {
    const int seat = g.current();
    const int goal = greedyContinent(g, seat);
    const auto inGoal = [&](int n) { return goal >= 0 && continentOf(n) == goal; };
    switch (g.stage()) {
        case Stage::Setup:
        case Stage::Reinforce: {
            if (auto t = tradeMove(g, true)) return *t;
            int best = 0;
            int bestScore = -1;
            for (int n : g.territoryList(seat)) {
                if (enemyNeighbours(g, n) == 0) continue;
                bool facesGoal = inGoal(n);
                for (int m : neighbourRow(n))
                    facesGoal = facesGoal || (g.owner(m) != seat && inGoal(m));
                const int score = (facesGoal ? 1000 : 0) + g.armies(n);
                if (score > bestScore) {
                    best = n;
                    bestScore = score;
                }
            }
            return place(best != 0 ? best : g.territoryList(seat).front());
        }
        case Stage::Attack: {
            Pair best;
            double bestScore = 0.0;
            for (const Pair& p : legalAttacks(g)) {
                const double odds = conquestOdds(g.armies(p.from) - 1, g.armies(p.to));
                if (odds < 0.5) continue;
                const double score = odds + (inGoal(p.to) ? 0.5 : 0.0);
                if (score > bestScore) {
                    best = p;
                    bestScore = score;
                }
            }
            if (best.from == 0) return simple(Move::Kind::EndAttack);
            return attack(best);
        }
        case Stage::Occupy: {
            const Conquest& c = *g.conquest();
            if (enemyNeighbours(g, c.from) == 0) return occupy(c.most);
            return occupy(std::max(c.least, (c.least + c.most + 1) / 2));
        }
        case Stage::Fortify:
            return fortifyFromInterior(g, [&](int n) {
                return static_cast<double>(enemyArmiesAround(g, n) - g.armies(n));
            });
        case Stage::Over:
            break;
    }
    return simple(Move::Kind::EndTurn);
}

// --- Planner ---

struct Plan {
    int seat = 0;
    int goal = -1;               // continent to take next
    std::array<bool, 6> held{};  // continents the seat holds
    std::vector<int> huntable;   // seats that are nearly out
};

Plan makePlan(const Game& g) {
    Plan plan;
    plan.seat = g.current();
    double bestValue = -1.0;
    for (int i = 0; i < static_cast<int>(kContinents.size()); ++i) {
        const Continent& c = kContinents[static_cast<std::size_t>(i)];
        plan.held[static_cast<std::size_t>(i)] = holdsContinent(g, plan.seat, c);
        if (plan.held[static_cast<std::size_t>(i)]) continue;
        int missing = 0;
        int enemyArmies = 0;
        int ownArmies = 0;
        for (int n = c.first; n <= c.last; ++n) {
            if (g.owner(n) == plan.seat) {
                ownArmies += g.armies(n);
            } else {
                ++missing;
                enemyArmies += g.armies(n);
            }
        }
        // Bonus per army it costs, with a head start for what is held there.
        const double value =
            (c.bonus + 1.0) * (1.0 + ownArmies * 0.1) / (1.0 + missing + enemyArmies);
        if (value > bestValue) {
            bestValue = value;
            plan.goal = i;
        }
    }
    for (int s = 0; s < g.players(); ++s) {
        if (s != plan.seat && g.player(s).alive && g.territoriesOf(s) <= 3)
            plan.huntable.push_back(s);
    }
    return plan;
}

double targetWorth(const Game& g, const Plan& plan, int n) {
    double worth = 1.0;
    const int c = continentOf(n);
    if (c == plan.goal) worth += 3.0;
    const Continent& continent = kContinents[static_cast<std::size_t>(c)];
    if (holdsContinent(g, g.owner(n), continent)) worth += 1.0 + continent.bonus;
    if (std::find(plan.huntable.begin(), plan.huntable.end(), g.owner(n)) != plan.huntable.end()) {
        worth += 2.0 + static_cast<double>(g.player(g.owner(n)).cards.size());
    }
    return worth;
}

// How far short an own border territory of a held continent falls of the
// strongest enemy next to it.
int borderThreat(const Game& g, const Plan& plan, int n) {
    const int c = continentOf(n);
    if (!plan.held[static_cast<std::size_t>(c)]) return 0;
    return strongestEnemyNeighbour(g, n) - g.armies(n);
}

Move plannerMove(const Game& g) {
    const Plan plan = makePlan(g);
    const int seat = plan.seat;
    switch (g.stage()) {
        case Stage::Setup:
        case Stage::Reinforce: {
            if (auto t = tradeMove(g, true)) return *t;
            int best = 0;
            double bestScore = -1e9;
            for (int n : g.territoryList(seat)) {
                if (enemyNeighbours(g, n) == 0) continue;
                double score = 0.0;
                const int threat = borderThreat(g, plan, n);
                if (threat > 0) score = 100.0 + threat;
                for (int m : neighbourRow(n)) {
                    if (g.owner(m) != seat) score = std::max(score, 10.0 * targetWorth(g, plan, m));
                }
                score += g.armies(n) * 0.01;  // keep stacking where the stack is
                if (score > bestScore) {
                    best = n;
                    bestScore = score;
                }
            }
            return place(best != 0 ? best : g.territoryList(seat).front());
        }
        case Stage::Attack: {
            Pair best;
            double bestScore = 0.0;
            for (const Pair& p : legalAttacks(g)) {
                const double odds = conquestOdds(g.armies(p.from) - 1, g.armies(p.to));
                const double worth = targetWorth(g, plan, p.to);
                double needed = worth >= 4.0 ? 0.45 : 0.65;
                if (!g.conqueredThisTurn() && g.armies(p.to) <= 2) needed = std::min(needed, 0.5);
                if (odds < needed) continue;
                const double score = odds * worth;
                if (score > bestScore) {
                    best = p;
                    bestScore = score;
                }
            }
            if (best.from == 0) return simple(Move::Kind::EndAttack);
            return attack(best);
        }
        case Stage::Occupy: {
            const Conquest& c = *g.conquest();
            if (enemyNeighbours(g, c.from) == 0) return occupy(c.most);
            // Leave behind what the strongest enemy next to the source has.
            const int keep = std::max(1, strongestEnemyNeighbour(g, c.from));
            return occupy(std::clamp(g.armies(c.from) - keep, c.least, c.most));
        }
        case Stage::Fortify:
            return fortifyFromInterior(g, [&](int n) {
                double need = static_cast<double>(enemyArmiesAround(g, n) - g.armies(n));
                need += 10.0 * std::max(0, borderThreat(g, plan, n));
                for (int m : neighbourRow(n)) {
                    if (g.owner(m) != seat && continentOf(m) == plan.goal) need += 5.0;
                }
                return need;
            });
        case Stage::Over:
            break;
    }
    return simple(Move::Kind::EndTurn);
}

}  // namespace

std::string_view opponentKindName(OpponentKind kind) {
    switch (kind) {
        case OpponentKind::Random:
            return "random";
        case OpponentKind::Greedy:
            return "greedy";
        case OpponentKind::Planner:
            return "planner";
        case OpponentKind::Expert:
            return "expert";
    }
    return "random";
}

std::optional<OpponentKind> parseOpponentKind(std::string_view name) {
    for (OpponentKind kind : kOpponentKinds) {
        if (opponentKindName(kind) == name) return kind;
    }
    return std::nullopt;
}

Move chooseMove(OpponentKind kind, const Game& game, Dice& dice) {
    if (game.over()) return simple(Move::Kind::EndTurn);
    switch (kind) {
        case OpponentKind::Random:
            return randomMove(game, dice);
        case OpponentKind::Greedy:
            return greedyMove(game);
        case OpponentKind::Planner:
            return plannerMove(game);
        case OpponentKind::Expert:
            return expertMove(game);
    }
    return fallbackMove(game);
}

bool applyMove(Game& game, const Move& move) {
    switch (move.kind) {
        case Move::Kind::Place:
            return game.place(move.a);
        case Move::Kind::Trade:
            return game.trade(move.cards);
        case Move::Kind::Attack:
            return game.attack(move.a, move.b).has_value();
        case Move::Kind::Occupy:
            return game.occupy(move.a);
        case Move::Kind::EndAttack:
            return game.endAttack();
        case Move::Kind::Fortify:
            return game.fortify(move.a, move.b, move.count);
        case Move::Kind::EndTurn:
            return game.endTurn();
    }
    return false;
}

Move fallbackMove(const Game& game) {
    switch (game.stage()) {
        case Stage::Setup:
        case Stage::Reinforce:
            if (auto t = tradeMove(game, false)) return *t;
            return place(game.territoryList(game.current()).front());
        case Stage::Attack:
            return simple(Move::Kind::EndAttack);
        case Stage::Occupy:
            return occupy(game.conquest()->least);
        case Stage::Fortify:
        case Stage::Over:
            break;
    }
    return simple(Move::Kind::EndTurn);
}

Move playMove(Game& game, OpponentKind kind, Dice& dice) {
    Move move = chooseMove(kind, game, dice);
    if (!applyMove(game, move)) {
        move = fallbackMove(game);
        applyMove(game, move);
    }
    return move;
}

}  // namespace ardwyn::sim::rules
