// The rules: the deal and setup, reinforcements, cards, conquest and
// elimination, fortify, and the refusals that leave a game untouched.

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <optional>

#include "sim/rules/game.h"

namespace ardwyn::sim::rules {
namespace {

// Seat 0 owns the territories listed with their armies, seat 1 the rest
// (3 armies each) unless `others` says otherwise.
Territories boardWith(std::initializer_list<std::pair<int, TerritoryState>> set,
                      TerritoryState others = {1, 3}) {
    Territories board;
    board.fill(others);
    for (const auto& [n, t] : set) board[static_cast<std::size_t>(n - 1)] = t;
    return board;
}

Territories ownedBySeat0(std::initializer_list<int> territories) {
    Territories board;
    board.fill(TerritoryState{1, 3});
    for (int n : territories) board[static_cast<std::size_t>(n - 1)] = TerritoryState{0, 2};
    return board;
}

GameConfig players(int n, std::uint32_t seed = 1) {
    GameConfig config;
    for (int c = 1; c <= n; ++c) config.colours.push_back(c % 6);
    config.seed = seed;
    return config;
}

Card card(int territory) {
    return Card{territory, static_cast<CardSymbol>((territory - 1) % 3)};
}
const Card kWild{0, CardSymbol::Wild};

// Everything a refused action must leave as it was.
struct Snapshot {
    Territories board;
    Stage stage;
    int current;
    int turn;
    int toPlace;
    std::vector<Card> hand;
    bool operator==(const Snapshot&) const = default;
};
Snapshot snapshot(const Game& g) {
    return {g.territories(), g.stage(),         g.current(),
            g.turn(),        g.armiesToPlace(), g.player(g.current()).cards};
}

TEST(Rules, TheDealGivesEveryTerritoryOneArmyAndTheSetupPlacesInTurns) {
    for (int n = kMinPlayers; n <= kMaxPlayers; ++n) {
        Game g(players(n, 40 + static_cast<std::uint32_t>(n)));
        ASSERT_EQ(g.stage(), Stage::Setup);
        int dealt = 0;
        for (int s = 0; s < n; ++s) {
            dealt += g.territoriesOf(s);
            EXPECT_GE(g.territoriesOf(s), kTerritoryCount / n);
        }
        EXPECT_EQ(dealt, kTerritoryCount);
        EXPECT_EQ(g.current(), 0);
        // One army each, seat after seat, until everyone's are down.
        int expectedSeat = 0;
        while (g.stage() == Stage::Setup) {
            ASSERT_EQ(g.current(), expectedSeat);
            ASSERT_TRUE(g.place(g.territoryList(g.current()).front()));
            expectedSeat = (expectedSeat + 1) % n;
            while (g.stage() == Stage::Setup && g.current() != expectedSeat) {
                expectedSeat = (expectedSeat + 1) % n;  // a seat with nothing left is skipped
            }
        }
        EXPECT_EQ(g.stage(), Stage::Reinforce);
        EXPECT_EQ(g.current(), 0);
        EXPECT_EQ(g.turn(), 1);
        int total = 0;
        for (const TerritoryState& t : g.territories()) total += t.armies;
        EXPECT_EQ(total, startingArmies(n) * n) << n << " players";
    }
}

TEST(Rules, ReinforcementsCountTerritoriesAndWholeContinents) {
    struct Case {
        const char* what;
        Territories board;
        int expected;
    };
    std::vector<int> allButAlaska;
    for (int n = 2; n <= kTerritoryCount; ++n) allButAlaska.push_back(n);
    Territories almostAll;
    almostAll.fill(TerritoryState{0, 1});
    almostAll[0] = TerritoryState{1, 1};
    const Case cases[] = {
        {"one territory", ownedBySeat0({5}), 3},
        {"eleven territories, no continent", ownedBySeat0({1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 14}), 3},
        {"twelve territories", ownedBySeat0({1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 14, 15}), 4},
        {"Australia", ownedBySeat0({39, 40, 41, 42}), 3 + 2},
        {"South America and Australia", ownedBySeat0({10, 11, 12, 13, 39, 40, 41, 42}), 3 + 2 + 2},
        {"Africa", ownedBySeat0({21, 22, 23, 24, 25, 26}), 3 + 3},
        {"Europe", ownedBySeat0({14, 15, 16, 17, 18, 19, 20}), 3 + 5},
        {"North America", ownedBySeat0({1, 2, 3, 4, 5, 6, 7, 8, 9}), 3 + 5},
        {"Asia", ownedBySeat0({27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38}), 4 + 7},
        {"all but Alaska", almostAll, 13 + 2 + 5 + 3 + 7 + 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(reinforcementsFor(c.board, 0), c.expected) << c.what;
        // The same count opens seat 0's turn.
        Game g(players(2), c.board, 0);
        EXPECT_EQ(g.armiesToPlace(), c.expected) << c.what;
    }
}

TEST(Rules, DeployingTheLastArmyOpensTheAttack) {
    Game g(players(2), ownedBySeat0({1}), 0);
    ASSERT_EQ(g.armiesToPlace(), 3);
    EXPECT_TRUE(g.place(1));
    EXPECT_TRUE(g.place(1));
    EXPECT_EQ(g.stage(), Stage::Reinforce);
    EXPECT_TRUE(g.place(1));
    EXPECT_EQ(g.stage(), Stage::Attack);
    EXPECT_EQ(g.armies(1), 5);
}

TEST(Cards, SetsAndTheGrowingBonus) {
    struct Case {
        Card a, b, c;
        bool set;
    };
    const Case cases[] = {
        {card(1), card(4), card(7), true},   // three infantry
        {card(1), card(2), card(3), true},   // one of each
        {card(1), card(4), card(2), false},  // two infantry and a cavalry
        {card(1), card(4), kWild, true},     // a wild completes anything
        {card(2), kWild, kWild, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isSet(c.a, c.b, c.c), c.set) << c.a.territory << c.b.territory << c.c.territory;
    }
    const int bonuses[] = {4, 6, 8, 10, 12, 15, 20, 25, 30};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(tradeBonus(i), bonuses[i]) << "trade " << i + 1;
    EXPECT_EQ(fullDeck().size(), 44u);
    EXPECT_FALSE(findSet(std::vector<Card>{card(1), card(4), card(2), card(5)}).has_value());
}

TEST(Cards, ATradeAddsTheBonusAndTwoArmiesOnAShownOwnTerritory) {
    Game g(players(3), ownedBySeat0({1, 2, 3}), 0);
    // Artillery 6 and 9, cavalry 2, infantry 10; only territory 2 is seat 0's.
    g.setCards(0, {card(6), card(2), card(9), card(10)});
    const int before = g.armiesToPlace();
    const Snapshot untouched = snapshot(g);
    EXPECT_FALSE(g.trade({0, 1, 2}));  // artillery, cavalry, artillery
    EXPECT_FALSE(g.trade({0, 0, 3}));  // one card twice
    EXPECT_FALSE(g.trade({0, 1, 7}));  // no such card
    EXPECT_EQ(snapshot(g), untouched);
    ASSERT_TRUE(g.trade({0, 3, 1}));  // one of each
    EXPECT_EQ(g.armiesToPlace(), before + 4);
    EXPECT_EQ(g.armies(2), 2 + 2);
    EXPECT_EQ(g.player(0).cards, std::vector<Card>{card(9)});
    EXPECT_EQ(g.nextTradeBonus(), 6);
}

TEST(Cards, FiveCardsMustBeTradedBeforePlacing) {
    Game g(players(3), ownedBySeat0({1}), 0);
    g.setCards(0, {card(1), card(4), card(2), card(5), card(3)});
    EXPECT_TRUE(g.mustTrade());
    EXPECT_FALSE(g.place(1));
    const auto set = findSet(g.player(0).cards, g.territoryList(0));
    ASSERT_TRUE(set);
    ASSERT_TRUE(g.trade(*set));
    EXPECT_FALSE(g.mustTrade());
    EXPECT_TRUE(g.place(1));
}

TEST(Rules, AConquestTakesAChosenCountWithinTheRange) {
    // 10 armies against 1: the first battle (3 dice against 1) either takes
    // Northwest Territory or costs one army; fight until it falls.
    Game g(players(3), boardWith({{1, {0, 10}}, {2, {1, 1}}, {3, {2, 3}}}), 0);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(g.place(1));
    std::optional<Battle> battle;
    while (g.owner(2) != 0) {
        battle = g.attack(1, 2);
        ASSERT_TRUE(battle);
        EXPECT_EQ(battle->attackDice, 3);
        EXPECT_EQ(battle->defendDice, 1);
    }
    EXPECT_TRUE(battle->conquered);
    ASSERT_EQ(g.stage(), Stage::Occupy);
    const Conquest c = *g.conquest();
    EXPECT_EQ(c.least, 3);
    EXPECT_EQ(c.most, g.armies(1) - 1);
    const Snapshot waiting = snapshot(g);
    EXPECT_FALSE(g.occupy(2));
    EXPECT_FALSE(g.occupy(g.armies(1)));
    EXPECT_FALSE(g.attack(1, 4).has_value());
    EXPECT_FALSE(g.endAttack());
    EXPECT_EQ(snapshot(g), waiting);
    const int source = g.armies(1);
    ASSERT_TRUE(g.occupy(4));
    EXPECT_EQ(g.armies(2), 4);
    EXPECT_EQ(g.armies(1), source - 4);
    EXPECT_EQ(g.stage(), Stage::Attack);
    EXPECT_TRUE(g.conqueredThisTurn());
    // The conquest earns a card at the end of the turn.
    ASSERT_TRUE(g.endTurn());
    EXPECT_EQ(g.player(0).cards.size(), 1u);
}

// Only a conquest earns a card: a turn that ends without one, however it
// ends, leaves the hand as it was.
TEST(Cards, ATurnWithoutAConquestDrawsNoCard) {
    const struct {
        const char* name;
        std::function<void(Game&)> play;  // from the attack stage to the turn's end
    } cases[] = {
        {"no attack, no fortify move",
         [](Game& g) {
             ASSERT_TRUE(g.endAttack());
             ASSERT_TRUE(g.endTurn());
         }},
        {"no attack, a fortify move",
         [](Game& g) {
             ASSERT_TRUE(g.endAttack());
             ASSERT_TRUE(g.fortify(1, 4, 1));
         }},
        {"a battle that takes nothing",
         [](Game& g) {
             const std::optional<Battle> battle = g.attack(1, 2);
             ASSERT_TRUE(battle.has_value());
             ASSERT_FALSE(battle->conquered);
             ASSERT_TRUE(g.endAttack());
             ASSERT_TRUE(g.endTurn());
         }},
    };
    for (const auto& c : cases) {
        // Seat 0 holds Alaska, Alberta and Western United States; Northwest
        // Territory holds 30 of seat 1's armies, too many to fall in one battle.
        Game g(players(2), boardWith({{1, {0, 2}}, {4, {0, 2}}, {7, {0, 2}}, {2, {1, 30}}}), 0);
        while (g.armiesToPlace() > 0) ASSERT_TRUE(g.place(1));
        ASSERT_EQ(g.stage(), Stage::Attack) << c.name;
        c.play(g);
        EXPECT_EQ(g.current(), 1) << c.name;
        EXPECT_TRUE(g.player(0).cards.empty()) << c.name;
    }
}

TEST(Rules, TheEliminatorTakesTheCardsAndTheLastPlayerWins) {
    // Seat 1 holds only Northwest Territory (1 army) and three cards; seat 2
    // holds Greenland. Seat 0 attacks from Alaska.
    Territories board = boardWith({{2, {1, 1}}, {3, {2, 1}}}, TerritoryState{0, 1});
    board[0] = TerritoryState{0, 40};
    Game g(players(3, 9), board, 0);
    g.setCards(1, {card(7), card(8), kWild});
    g.setCards(0, {card(12)});
    while (g.armiesToPlace() > 0) ASSERT_TRUE(g.place(1));
    std::optional<Battle> battle;
    while (g.owner(2) != 0) battle = g.attack(1, 2);
    EXPECT_EQ(battle->eliminated, 1);
    EXPECT_FALSE(g.player(1).alive);
    EXPECT_TRUE(g.player(1).cards.empty());
    EXPECT_EQ(g.player(0).cards, (std::vector<Card>{card(12), card(7), card(8), kWild}));
    if (g.stage() == Stage::Occupy) {
        ASSERT_TRUE(g.occupy(g.conquest()->most));
    }
    EXPECT_FALSE(g.over());

    // Greenland borders Northwest Territory: the last enemy falls, seat 0 wins.
    while (!g.over()) ASSERT_TRUE(g.attack(2, 3));
    EXPECT_EQ(g.winner(), 0);
    EXPECT_FALSE(g.stalled());
    EXPECT_FALSE(g.endTurn());
}

TEST(Rules, FortifyMovesAlongOwnTerritoriesOnceAndEndsTheTurn) {
    // Alaska (1), Alberta (4), Western United States (7) and Quebec (6) are
    // seat 0's; Quebec is cut off by seat 1's Ontario (5) and Eastern United
    // States (8).
    Game g(players(2), ownedBySeat0({1, 4, 7, 6}), 0);
    while (g.armiesToPlace() > 0) ASSERT_TRUE(g.place(1));
    const Snapshot attacking = snapshot(g);
    EXPECT_FALSE(g.fortify(1, 7, 2));  // not before the attacks end
    EXPECT_EQ(snapshot(g), attacking);
    ASSERT_TRUE(g.endAttack());
    const Snapshot fortifying = snapshot(g);
    struct Refused {
        int from, to, count;
        const char* why;
    };
    const Refused refused[] = {
        {1, 6, 2, "cut off by enemy territories"},
        {1, 2, 2, "an enemy territory"},
        {1, 1, 2, "the same territory"},
        {1, 7, 0, "nothing to move"},
        {1, 7, g.armies(1), "the last army must stay"},
        {2, 5, 1, "not seat 0's source"},
    };
    for (const Refused& r : refused) {
        EXPECT_FALSE(g.fortify(r.from, r.to, r.count)) << r.why;
        EXPECT_EQ(snapshot(g), fortifying) << r.why;
    }
    const int armies = g.armies(1);
    ASSERT_TRUE(g.fortify(1, 7, armies - 1));
    EXPECT_EQ(g.armies(1), 1);
    EXPECT_EQ(g.armies(7), 2 + armies - 1);
    EXPECT_EQ(g.current(), 1);
    EXPECT_EQ(g.stage(), Stage::Reinforce);
}

TEST(Rules, RefusedActionsChangeNothing) {
    // Seat 0: Alaska with 1 army, Alberta with 6; seat 1 everything else.
    Game g(players(2), boardWith({{1, {0, 1}}, {4, {0, 6}}}), 0);
    const Snapshot reinforcing = snapshot(g);
    EXPECT_FALSE(g.place(2));  // an enemy territory
    EXPECT_FALSE(g.place(0));  // no such territory
    EXPECT_FALSE(g.place(43));
    EXPECT_FALSE(g.attack(4, 2));  // attacking before the deploy is done
    EXPECT_FALSE(g.endAttack());
    EXPECT_FALSE(g.endTurn());
    EXPECT_FALSE(g.occupy(1));
    EXPECT_EQ(snapshot(g), reinforcing);

    while (g.armiesToPlace() > 0) ASSERT_TRUE(g.place(4));
    const Snapshot attacking = snapshot(g);
    EXPECT_FALSE(g.attack(1, 2));  // one army cannot attack
    EXPECT_FALSE(g.attack(4, 1));  // an own territory
    EXPECT_FALSE(g.attack(4, 9));  // not a neighbour
    EXPECT_FALSE(g.attack(2, 1));  // not the current seat's
    EXPECT_FALSE(g.attack(4, 0));
    EXPECT_FALSE(g.place(4));  // the deploy is over
    EXPECT_EQ(snapshot(g), attacking);
}

TEST(Rules, ASafetyLimitEndsAGameThatGoesNowhereAsAStall) {
    GameConfig config = players(3);
    config.safetyTurnLimit = 4;
    Game g(config, boardWith({{1, {0, 2}}, {2, {2, 2}}}), 0);
    for (int turn = 1; turn <= 4; ++turn) {
        ASSERT_EQ(g.turn(), turn);
        while (g.armiesToPlace() > 0) ASSERT_TRUE(g.place(g.territoryList(g.current()).front()));
        ASSERT_TRUE(g.endTurn());
    }
    EXPECT_TRUE(g.over());
    EXPECT_TRUE(g.stalled());
    EXPECT_EQ(g.winner(), -1);
}

}  // namespace
}  // namespace ardwyn::sim::rules
