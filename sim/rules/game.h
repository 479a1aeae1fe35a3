#pragma once
// The rules of the simulated game site: classic Risk on the 42-territory map,
// kept apart from drawing and from the assistant. A `Game` holds the whole
// position and accepts or refuses each action; a refused action changes
// nothing. Everything random (the deal, the deck, the dice) comes from the
// seed, so a seed and the same actions give the same game.
//
// The classic rules, as played here:
//   - 2 to 6 players, seats 0 .. n-1 in turn order, each with a colour.
//     Seat 0 places first in the setup and plays the first turn.
//   - The territories are dealt at random, one army on each, round the
//     table from seat 0; the other starting armies (40, 35, 30, 25, 20 for 2
//     to 6 players) are then placed one at a time, seat after seat.
//   - A turn: reinforce, attack, fortify. Reinforcements are territories / 3
//     (at least 3) plus the bonus of each continent held whole (North
//     America 5, South America 2, Europe 5, Africa 3, Asia 7, Australia 2).
//   - A set of three cards may be traded while reinforcing, for 4, 6, 8, 10,
//     12, 15 armies, then 5 more each trade; a traded card that shows a
//     territory of the player's puts 2 extra armies there (once a trade).
//   - A battle: the attacker throws up to 3 dice (one less than the armies
//     on the source), the defender up to 2; highest dice are compared pair
//     by pair, ties to the defender. The attacker decides after every
//     battle whether to go on.
//   - A conquered territory takes at least as many armies as the attacker
//     threw in the last battle and at most all but one of the source's.
//   - One fortify move a turn, between two own territories joined through
//     own territories; it ends the turn.
//   - A player who conquered at least once in a turn draws a card at its end.
//   - A player who loses the last territory is out; the eliminator takes
//     the cards. The last player left wins.
//
// Our choices, where the classic rules leave room or the site has to decide:
//   - Two players play alone, without a neutral army, 40 armies each.
//   - Both sides always throw the most dice they may; the attacker's only
//     choice is whether to fight another battle.
//   - When the least and the most armies that may follow a conquest are the
//     same, they move at once; otherwise the game waits in the Occupy stage
//     for the count.
//   - Trading is only possible while reinforcing, before or between
//     placements. With 5 or more cards no army may be placed until a set is
//     traded. Cards taken by an elimination are traded at the eliminator's
//     next turn, not at once.
//   - A fortify move carries any count from 1 to all but one army.
//   - The deck is shuffled once; traded cards go to a discard pile that is
//     shuffled into a new deck when the deck runs out.
//   - A game still going after `safetyTurnLimit` turns (one turn is one
//     player's turn) ends without a winner and is reported as a stall.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "board/territory.h"
#include "sim/rules/cards.h"
#include "sim/rules/dice.h"

namespace ardwyn::sim::rules {

inline constexpr int kMinPlayers = 2;
inline constexpr int kMaxPlayers = 6;
inline constexpr int kDefaultSafetyTurnLimit = 5000;
inline constexpr int kMinReinforcements = 3;
inline constexpr int kMaxCardsWhilePlacing = 4;

struct GameConfig {
    std::vector<int> colours;  // one per seat, in turn order; 2 to 6 entries
    std::uint32_t seed = 1;
    int safetyTurnLimit = kDefaultSafetyTurnLimit;
};

enum class Stage { Setup, Reinforce, Attack, Occupy, Fortify, Over };

struct TerritoryState {
    int owner = -1;  // a seat
    int armies = 0;
    friend bool operator==(const TerritoryState&, const TerritoryState&) = default;
};

using Territories = std::array<TerritoryState, kTerritoryCount>;  // territory n at n - 1

struct PlayerState {
    int colour = 0;
    bool alive = true;
    std::vector<Card> cards;
};

// The conquest waiting for its count of armies (Occupy stage).
struct Conquest {
    int from = 0;
    int to = 0;
    int least = 0;
    int most = 0;
};

struct Battle {
    int attackDice = 0;
    int defendDice = 0;
    BattleResult result;
    bool conquered = false;
    int eliminated = -1;  // the seat that lost its last territory, or -1
};

// Starting armies for the number of players (2 to 6), 0 otherwise.
[[nodiscard]] int startingArmies(int players);

// Reinforcements of `seat` on this board: territories / 3 (at least 3) plus
// continent bonuses.
[[nodiscard]] int reinforcementsFor(const Territories& board, int seat);

// Whether armies can march from `from` to `to` through territories of
// `from`'s owner only.
[[nodiscard]] bool connectedThroughOwn(const Territories& board, int from, int to);

[[nodiscard]] bool adjacent(int a, int b);

class Game {
  public:
    // A new game, dealt, in the setup. A config with fewer than 2 or more
    // than 6 colours is brought into range (missing seats get the first
    // free colours 1 to 5, then 0).
    explicit Game(GameConfig config);
    // A game at the start of `seat`'s turn on a board laid out by the
    // caller (tests, and scenarios that start late in a game).
    Game(GameConfig config, const Territories& board, int seat);

    // --- The position ---
    [[nodiscard]] int players() const { return static_cast<int>(players_.size()); }
    [[nodiscard]] const PlayerState& player(int seat) const;
    [[nodiscard]] int colourOf(int seat) const { return player(seat).colour; }
    // The seat playing the colour, or -1.
    [[nodiscard]] int seatOf(int colour) const;
    [[nodiscard]] const Territories& territories() const { return board_; }
    [[nodiscard]] const TerritoryState& territory(int n) const;
    [[nodiscard]] int owner(int n) const { return territory(n).owner; }
    [[nodiscard]] int armies(int n) const { return territory(n).armies; }
    [[nodiscard]] int territoriesOf(int seat) const;
    [[nodiscard]] std::vector<int> territoryList(int seat) const;
    [[nodiscard]] int aliveCount() const;

    [[nodiscard]] Stage stage() const { return stage_; }
    [[nodiscard]] int current() const { return current_; }
    [[nodiscard]] int turn() const { return turn_; }
    // Armies still to place: the current seat's in the setup, the turn's
    // reinforcements otherwise.
    [[nodiscard]] int armiesToPlace() const;
    [[nodiscard]] const std::optional<Conquest>& conquest() const { return conquest_; }
    [[nodiscard]] bool conqueredThisTurn() const { return conqueredThisTurn_; }
    [[nodiscard]] int tradesMade() const { return tradesMade_; }
    [[nodiscard]] int nextTradeBonus() const { return tradeBonus(tradesMade_); }
    [[nodiscard]] bool mustTrade() const;
    [[nodiscard]] std::size_t deckSize() const { return deck_.size(); }

    [[nodiscard]] bool over() const { return stage_ == Stage::Over; }
    // The winning seat, or -1 (still playing, or stalled).
    [[nodiscard]] int winner() const { return winner_; }
    [[nodiscard]] bool stalled() const { return stalled_; }

    // --- Actions of the current seat; false: refused, nothing changed ---
    // One army on an own territory (setup or reinforce).
    bool place(int n);
    // Trades three of the current seat's cards (indices into its hand).
    bool trade(const CardTrio& cards);
    // One battle from an own territory with 2 or more armies on an enemy
    // neighbour.
    std::optional<Battle> attack(int from, int to);
    // Moves `count` armies into the conquered territory.
    bool occupy(int count);
    // Ends the attacks; the fortify stage follows.
    bool endAttack();
    // Moves armies between connected own territories and ends the turn.
    bool fortify(int from, int to, int count);
    // Ends the turn (from the attack or the fortify stage).
    bool endTurn();

    // For tests and late-game scenarios: replaces a seat's hand.
    void setCards(int seat, std::vector<Card> cards);

  private:
    void deal();
    void beginTurn(int seat);
    void nextSetupSeat();
    void conquer(int from, int to, int attackDice, Battle& battle);
    void drawCard(int seat);
    [[nodiscard]] bool ownedByCurrent(int n) const;

    GameConfig config_;
    Dice dice_;
    std::vector<PlayerState> players_;
    Territories board_{};
    std::vector<int> setupLeft_;
    std::vector<Card> deck_;
    std::vector<Card> discards_;
    Stage stage_ = Stage::Setup;
    int current_ = 0;
    int turn_ = 0;
    int reinforcements_ = 0;
    int tradesMade_ = 0;
    bool conqueredThisTurn_ = false;
    std::optional<Conquest> conquest_;
    int winner_ = -1;
    bool stalled_ = false;
};

}  // namespace ardwyn::sim::rules
