#pragma once
// Territory cards: one per territory with one of three symbols, and two
// wild cards. Three cards of one symbol, three of three different symbols,
// or any two with a wild make a set, traded in for a bonus that grows with
// every trade made in the game.

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace ardwyn::sim::rules {

enum class CardSymbol { Infantry, Cavalry, Artillery, Wild };

struct Card {
    int territory = 0;  // 0 on a wild card
    CardSymbol symbol = CardSymbol::Wild;
    friend bool operator==(const Card&, const Card&) = default;
};

// The 44 cards in a fixed order: territory n shows symbol (n - 1) mod 3, so
// each symbol is on 14 cards; then the two wilds.
[[nodiscard]] std::vector<Card> fullDeck();

[[nodiscard]] bool isSet(const Card& a, const Card& b, const Card& c);

// The armies the trade after `tradesBefore` earlier trades brings:
// 4, 6, 8, 10, 12, 15, then 5 more each time.
[[nodiscard]] int tradeBonus(int tradesBefore);

using CardTrio = std::array<int, 3>;  // indices into a hand

// A set in the hand, preferring one that shows a territory in `owned`
// (which earns its extra armies) and keeps wilds back; none when the hand
// holds no set.
[[nodiscard]] std::optional<CardTrio> findSet(std::span<const Card> hand,
                                              std::span<const int> ownedTerritories = {});

}  // namespace ardwyn::sim::rules
