#include "sim/rules/expert.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "board/battle_odds.h"
#include "board/continents.h"

namespace ardwyn::sim::rules {

namespace {

constexpr int kContinentCount = static_cast<int>(kContinents.size());

std::size_t at(int n) {
    return static_cast<std::size_t>(n);
}

Move make(Move::Kind kind, int a = 0, int b = 0, int count = 0) {
    Move m;
    m.kind = kind;
    m.a = a;
    m.b = b;
    m.count = count;
    return m;
}

// What the expert knows of the position, computed once per decision.
struct Picture {
    int seat = 0;
    std::array<int, kMaxPlayers> territories{};
    std::array<int, kMaxPlayers> income{};
    std::array<std::array<bool, kContinents.size()>, kMaxPlayers> holds{};
    std::array<int, kContinents.size()> entries{};  // territories bordering another continent
    int goal = -1;
};

bool enemyOf(const Game& g, int seat, int n) {
    return g.owner(n) != seat;
}

bool frontier(const Game& g, int n) {
    for (int m : neighbourRow(n)) {
        if (enemyOf(g, g.owner(n), m)) return true;
    }
    return false;
}

int missingIn(const Game& g, int seat, int c) {
    const Continent& k = kContinents[at(c)];
    int missing = 0;
    for (int n = k.first; n <= k.last; ++n) missing += g.owner(n) == seat ? 0 : 1;
    return missing;
}

Picture look(const Game& g) {
    Picture p;
    p.seat = g.current();
    for (int s = 0; s < g.players(); ++s) {
        p.territories[at(s)] = g.territoriesOf(s);
        p.income[at(s)] = reinforcementsFor(g.territories(), s);
        for (int c = 0; c < kContinentCount; ++c) p.holds[at(s)][at(c)] = missingIn(g, s, c) == 0;
    }
    for (int n = 1; n <= kTerritoryCount; ++n) {
        for (int m : neighbourRow(n)) {
            if (continentOf(m) != continentOf(n)) {
                ++p.entries[at(continentOf(n))];
                break;
            }
        }
    }
    // The goal: bonus against the armies to kill and leave, and the ways in
    // to guard afterwards, among continents within reach.
    double best = 0.0;
    for (int c = 0; c < kContinentCount; ++c) {
        if (p.holds[at(p.seat)][at(c)]) continue;
        const Continent& k = kContinents[at(c)];
        int own = 0;
        int cost = 0;
        bool reach = false;
        for (int n = k.first; n <= k.last; ++n) {
            if (g.owner(n) == p.seat) {
                ++own;
                cost -= g.armies(n) / 2;  // armies already there help
                reach = true;
            } else {
                cost += g.armies(n) + 1;
                for (int m : neighbourRow(n)) reach = reach || g.owner(m) == p.seat;
            }
        }
        if (!reach) continue;
        const double value = k.bonus * (1.0 + static_cast<double>(own) / k.size()) /
                             (2.0 + std::max(0, cost) + 1.5 * p.entries[at(c)]);
        if (value > best) {
            best = value;
            p.goal = c;
        }
    }
    return p;
}

// What the enemy next door could throw at own territory n next turn.
double threat(const Game& g, const Picture& p, int n) {
    double most = 0.0;
    for (int m : neighbourRow(n)) {
        if (!enemyOf(g, p.seat, m)) continue;
        most = std::max(most, g.armies(m) - 1 + 0.6 * p.income[at(g.owner(m))]);
    }
    return most;
}

int guardedContinent(const Game& g, const Picture& p, int n) {
    const int c = continentOf(n);
    return p.holds[at(p.seat)][at(c)] && frontier(g, n) ? c : -1;
}

// The worth of taking enemy territory n, a plain territory being 1.
double prize(const Game& g, const Picture& p, int n) {
    const int c = continentOf(n);
    const int holder = g.owner(n);
    double w = 1.0;
    if (c == p.goal) w += 2.5;
    if (missingIn(g, p.seat, c) == 1) w += 2.0 + kContinents[at(c)].bonus;
    if (p.holds[at(holder)][at(c)]) w += 2.0 + kContinents[at(c)].bonus;
    const int left = p.territories[at(holder)];
    const int cards = static_cast<int>(g.player(holder).cards.size());
    if (left <= 3) w += 3.0 + 1.5 * cards + (3 - left) * 2.0;
    // The first conquest of a turn earns a card.
    if (!g.conqueredThisTurn()) w += 1.0;
    return w;
}

// --- Reinforce ---

bool wantsTrade(const Game& g, const Picture& p) {
    if (g.mustTrade()) return true;
    const int cards = static_cast<int>(g.player(p.seat).cards.size());
    if (cards >= 4 || g.nextTradeBonus() >= 10) return true;
    // A player nearly out within reach: armies now win the cards.
    for (int s = 0; s < g.players(); ++s) {
        if (s != p.seat && g.player(s).alive && p.territories[at(s)] <= 2) return true;
    }
    return false;
}

Move reinforce(const Game& g, const Picture& p) {
    if (g.stage() == Stage::Reinforce && wantsTrade(g, p)) {
        const auto set = findSet(g.player(p.seat).cards, g.territoryList(p.seat));
        if (set) {
            Move m = make(Move::Kind::Trade);
            m.cards = *set;
            return m;
        }
    }
    const int toPlace = std::max(1, g.armiesToPlace());
    int best = 0;
    double bestScore = -1.0;
    for (int t : g.territoryList(p.seat)) {
        if (!frontier(g, t)) continue;
        double score = 0.0;
        for (int e : neighbourRow(t)) {
            if (!enemyOf(g, p.seat, e)) continue;
            const double odds = captureChance(g.armies(t) - 1 + toPlace, g.armies(e));
            score = std::max(score, prize(g, p, e) * odds);
        }
        const double deficit = threat(g, p, t) - g.armies(t);
        const int c = guardedContinent(g, p, t);
        if (c >= 0 && deficit > 0) score = std::max(score, 4.0 + kContinents[at(c)].bonus);
        score += 0.001 * std::min(g.armies(t), 1000);
        if (score > bestScore) {
            bestScore = score;
            best = t;
        }
    }
    if (best == 0) best = g.territoryList(p.seat).front();
    return make(Move::Kind::Place, best);
}

// --- Attack and occupy ---

Move attack(const Game& g, const Picture& p) {
    int from = 0;
    int to = 0;
    double bestScore = 0.0;
    for (int t : g.territoryList(p.seat)) {
        if (g.armies(t) < 2) continue;
        const bool guard = guardedContinent(g, p, t) >= 0;
        for (int e : neighbourRow(t)) {
            if (!enemyOf(g, p.seat, e)) continue;
            const double w = prize(g, p, e);
            const FightOdds odds = fightOdds(g.armies(t) - 1, g.armies(e));
            double needed = std::clamp(0.85 - 0.06 * (w - 1.0), 0.35, 0.85);
            if (guard && w < 4.0) needed += 0.1;
            if (odds.capture < needed) continue;
            const double score = odds.capture * w - 0.02 * odds.attackerLoss;
            if (score > bestScore) {
                bestScore = score;
                from = t;
                to = e;
            }
        }
    }
    if (from == 0) return make(Move::Kind::EndAttack);
    return make(Move::Kind::Attack, from, to);
}

Move occupy(const Game& g, const Picture& p) {
    const Conquest& c = *g.conquest();
    // What the source must keep: nothing when it is interior now, else what
    // the strongest enemy next to it could bring.
    int keep = 1;
    if (frontier(g, c.from)) {
        keep = static_cast<int>(threat(g, p, c.from));
        if (guardedContinent(g, p, c.from) < 0) keep /= 2;
        // A conquered territory with no enemy beyond needs nothing.
        if (!frontier(g, c.to)) keep = g.armies(c.from);
    }
    return make(Move::Kind::Occupy,
                std::clamp(g.armies(c.from) - std::max(1, keep), c.least, c.most));
}

// --- Fortify ---

Move fortify(const Game& g, const Picture& p) {
    const std::vector<int> own = g.territoryList(p.seat);
    // The largest stack that is doing nothing: interior, or a frontier with
    // far more than its threat that guards no continent.
    int source = 0;
    int spare = 0;
    for (int t : own) {
        int free = 0;
        if (!frontier(g, t)) {
            free = g.armies(t) - 1;
        } else if (guardedContinent(g, p, t) < 0) {
            free = g.armies(t) - 1 - 2 * static_cast<int>(threat(g, p, t)) - 2;
        }
        if (free > spare) {
            spare = free;
            source = t;
        }
    }
    if (source == 0) return make(Move::Kind::EndTurn);
    int target = 0;
    double bestNeed = 0.0;
    for (int t : own) {
        if (t == source || !frontier(g, t) || !connectedThroughOwn(g.territories(), source, t))
            continue;
        double need = threat(g, p, t) - g.armies(t);
        const int c = guardedContinent(g, p, t);
        if (c >= 0) need += 6.0 + kContinents[at(c)].bonus;
        double best = 0.0;
        for (int e : neighbourRow(t)) {
            if (enemyOf(g, p.seat, e)) best = std::max(best, prize(g, p, e));
        }
        need += best;
        if (target == 0 || need > bestNeed) {
            target = t;
            bestNeed = need;
        }
    }
    if (target == 0) return make(Move::Kind::EndTurn);
    // A frontier source keeps what its own border needs.
    const int count = frontier(g, source) ? spare : g.armies(source) - 1;
    return make(Move::Kind::Fortify, source, target, std::max(1, count));
}

}  // namespace

Move expertMove(const Game& game) {
    const Picture p = look(game);
    switch (game.stage()) {
        case Stage::Setup:
        case Stage::Reinforce:
            return reinforce(game, p);
        case Stage::Attack:
            return attack(game, p);
        case Stage::Occupy:
            return occupy(game, p);
        case Stage::Fortify:
            return fortify(game, p);
        case Stage::Over:
            break;
    }
    return make(Move::Kind::EndTurn);
}

}  // namespace ardwyn::sim::rules
