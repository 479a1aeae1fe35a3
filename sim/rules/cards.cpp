#include "sim/rules/cards.h"

#include <algorithm>
#include <array>

#include "board/territory.h"

namespace ardwyn::sim::rules {

std::vector<Card> fullDeck() {
    std::vector<Card> deck;
    deck.reserve(kTerritoryCount + 2);
    for (int n = 1; n <= kTerritoryCount; ++n) {
        deck.push_back(Card{n, static_cast<CardSymbol>((n - 1) % 3)});
    }
    deck.push_back(Card{0, CardSymbol::Wild});
    deck.push_back(Card{0, CardSymbol::Wild});
    return deck;
}

bool isSet(const Card& a, const Card& b, const Card& c) {
    const std::array<CardSymbol, 3> s{a.symbol, b.symbol, c.symbol};
    if (std::count(s.begin(), s.end(), CardSymbol::Wild) > 0) return true;
    const bool same = s[0] == s[1] && s[1] == s[2];
    const bool different = s[0] != s[1] && s[1] != s[2] && s[0] != s[2];
    return same || different;
}

int tradeBonus(int tradesBefore) {
    static constexpr std::array<int, 6> kFirst{4, 6, 8, 10, 12, 15};
    if (tradesBefore < 0) tradesBefore = 0;
    if (tradesBefore < static_cast<int>(kFirst.size())) {
        return kFirst[static_cast<std::size_t>(tradesBefore)];
    }
    return 15 + 5 * (tradesBefore - static_cast<int>(kFirst.size()) + 1);
}

std::optional<CardTrio> findSet(std::span<const Card> hand, std::span<const int> owned) {
    std::optional<CardTrio> best;
    int bestScore = -1;
    const int n = static_cast<int>(hand.size());
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            for (int k = j + 1; k < n; ++k) {
                const CardTrio trio{i, j, k};
                const Card& a = hand[static_cast<std::size_t>(i)];
                const Card& b = hand[static_cast<std::size_t>(j)];
                const Card& c = hand[static_cast<std::size_t>(k)];
                if (!isSet(a, b, c)) continue;
                int wilds = 0;
                bool showsOwn = false;
                for (const Card* card : {&a, &b, &c}) {
                    if (card->symbol == CardSymbol::Wild) ++wilds;
                    showsOwn = showsOwn || std::find(owned.begin(), owned.end(), card->territory) !=
                                               owned.end();
                }
                const int score = 10 - 3 * wilds + (showsOwn ? 1 : 0);
                if (score > bestScore) {
                    bestScore = score;
                    best = trio;
                }
            }
        }
    }
    return best;
}

}  // namespace ardwyn::sim::rules
