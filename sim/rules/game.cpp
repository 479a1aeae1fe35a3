#include "sim/rules/game.h"

#include <algorithm>
#include <utility>

#include "board/continents.h"

namespace ardwyn::sim::rules {

namespace {

std::size_t index(int n) {
    return static_cast<std::size_t>(n - 1);
}

bool isTerritory(int n) {
    return n >= 1 && n <= kTerritoryCount;
}

// Fisher-Yates with the game's own draw, so a seed shuffles alike everywhere.
template <typename T>
void shuffle(std::vector<T>& items, Dice& dice) {
    for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) {
        std::swap(items[static_cast<std::size_t>(i)],
                  items[static_cast<std::size_t>(dice.below(i + 1))]);
    }
}

// Brings the seats into range: 2 to 6 colours, missing ones filled with
// colours not yet taken.
std::vector<int> seatColours(std::vector<int> colours) {
    if (colours.size() > static_cast<std::size_t>(kMaxPlayers)) colours.resize(kMaxPlayers);
    for (int c : {1, 2, 3, 4, 5, 0}) {
        if (colours.size() >= static_cast<std::size_t>(kMinPlayers)) break;
        if (std::find(colours.begin(), colours.end(), c) == colours.end()) colours.push_back(c);
    }
    return colours;
}

}  // namespace

int startingArmies(int players) {
    static constexpr std::array<int, 5> kArmies{40, 35, 30, 25, 20};
    if (players < kMinPlayers || players > kMaxPlayers) return 0;
    return kArmies[static_cast<std::size_t>(players - kMinPlayers)];
}

int reinforcementsFor(const Territories& board, int seat) {
    const auto owned = std::count_if(board.begin(), board.end(),
                                     [seat](const TerritoryState& t) { return t.owner == seat; });
    int armies = std::max(kMinReinforcements, static_cast<int>(owned) / 3);
    for (const Continent& c : kContinents) {
        bool whole = true;
        for (int n = c.first; n <= c.last && whole; ++n) whole = board[index(n)].owner == seat;
        if (whole) armies += c.bonus;
    }
    return armies;
}

bool adjacent(int a, int b) {
    const auto row = neighbourRow(a);
    return std::find(row.begin(), row.end(), b) != row.end();
}

bool connectedThroughOwn(const Territories& board, int from, int to) {
    if (!isTerritory(from) || !isTerritory(to)) return false;
    const int seat = board[index(from)].owner;
    if (board[index(to)].owner != seat) return false;
    std::array<bool, kTerritoryCount + 1> seen{};
    std::vector<int> open{from};
    seen[static_cast<std::size_t>(from)] = true;
    while (!open.empty()) {
        const int t = open.back();
        open.pop_back();
        if (t == to) return true;
        for (int m : neighbourRow(t)) {
            if (!seen[static_cast<std::size_t>(m)] && board[index(m)].owner == seat) {
                seen[static_cast<std::size_t>(m)] = true;
                open.push_back(m);
            }
        }
    }
    return false;
}

Game::Game(GameConfig config) : config_(std::move(config)), dice_(config_.seed) {
    config_.colours = seatColours(config_.colours);
    for (int colour : config_.colours) players_.push_back(PlayerState{colour, true, {}});
    deck_ = fullDeck();
    shuffle(deck_, dice_);
    deal();
}

Game::Game(GameConfig config, const Territories& board, int seat)
    : config_(std::move(config)), dice_(config_.seed) {
    config_.colours = seatColours(config_.colours);
    for (int colour : config_.colours) players_.push_back(PlayerState{colour, true, {}});
    deck_ = fullDeck();
    shuffle(deck_, dice_);
    board_ = board;
    for (TerritoryState& t : board_) {
        if (t.owner < 0 || t.owner >= players()) t.owner = 0;
        t.armies = std::max(1, t.armies);
    }
    for (int s = 0; s < players(); ++s) {
        players_[static_cast<std::size_t>(s)].alive = territoriesOf(s) > 0;
    }
    setupLeft_.assign(players_.size(), 0);
    int first = std::clamp(seat, 0, players() - 1);
    while (!players_[static_cast<std::size_t>(first)].alive) first = (first + 1) % players();
    turn_ = 0;
    beginTurn(first);
    if (aliveCount() == 1) {
        stage_ = Stage::Over;
        winner_ = first;
    }
}

const PlayerState& Game::player(int seat) const {
    static const PlayerState none{0, false, {}};
    if (seat < 0 || seat >= players()) return none;
    return players_[static_cast<std::size_t>(seat)];
}

int Game::seatOf(int colour) const {
    for (int s = 0; s < players(); ++s) {
        if (players_[static_cast<std::size_t>(s)].colour == colour) return s;
    }
    return -1;
}

const TerritoryState& Game::territory(int n) const {
    static const TerritoryState none{};
    return isTerritory(n) ? board_[index(n)] : none;
}

int Game::territoriesOf(int seat) const {
    return static_cast<int>(std::count_if(
        board_.begin(), board_.end(), [seat](const TerritoryState& t) { return t.owner == seat; }));
}

std::vector<int> Game::territoryList(int seat) const {
    std::vector<int> list;
    for (int n = 1; n <= kTerritoryCount; ++n) {
        if (board_[index(n)].owner == seat) list.push_back(n);
    }
    return list;
}

int Game::aliveCount() const {
    return static_cast<int>(std::count_if(players_.begin(), players_.end(),
                                          [](const PlayerState& p) { return p.alive; }));
}

int Game::armiesToPlace() const {
    if (stage_ == Stage::Setup) return setupLeft_[static_cast<std::size_t>(current_)];
    if (stage_ == Stage::Reinforce) return reinforcements_;
    return 0;
}

bool Game::mustTrade() const {
    return stage_ == Stage::Reinforce &&
           static_cast<int>(player(current_).cards.size()) > kMaxCardsWhilePlacing;
}

bool Game::ownedByCurrent(int n) const {
    return isTerritory(n) && owner(n) == current_;
}

void Game::deal() {
    std::vector<int> order(kTerritoryCount);
    for (int n = 1; n <= kTerritoryCount; ++n) order[index(n)] = n;
    shuffle(order, dice_);
    for (std::size_t i = 0; i < order.size(); ++i) {
        board_[index(order[i])] =
            TerritoryState{static_cast<int>(i % static_cast<std::size_t>(players())), 1};
    }
    setupLeft_.assign(players_.size(), 0);
    for (int s = 0; s < players(); ++s) {
        setupLeft_[static_cast<std::size_t>(s)] = startingArmies(players()) - territoriesOf(s);
    }
    stage_ = Stage::Setup;
    current_ = 0;
}

void Game::nextSetupSeat() {
    for (int step = 1; step <= players(); ++step) {
        const int seat = (current_ + step) % players();
        if (setupLeft_[static_cast<std::size_t>(seat)] > 0) {
            current_ = seat;
            return;
        }
    }
    beginTurn(0);
}

void Game::beginTurn(int seat) {
    ++turn_;
    current_ = seat;
    conqueredThisTurn_ = false;
    conquest_.reset();
    if (config_.safetyTurnLimit > 0 && turn_ > config_.safetyTurnLimit) {
        stage_ = Stage::Over;
        stalled_ = true;
        return;
    }
    stage_ = Stage::Reinforce;
    reinforcements_ = reinforcementsFor(board_, seat);
}

bool Game::place(int n) {
    if (!ownedByCurrent(n)) return false;
    if (stage_ == Stage::Setup) {
        int& left = setupLeft_[static_cast<std::size_t>(current_)];
        if (left <= 0) return false;
        ++board_[index(n)].armies;
        --left;
        nextSetupSeat();
        return true;
    }
    if (stage_ != Stage::Reinforce || reinforcements_ <= 0 || mustTrade()) return false;
    ++board_[index(n)].armies;
    if (--reinforcements_ == 0) stage_ = Stage::Attack;
    return true;
}

bool Game::trade(const CardTrio& trio) {
    if (stage_ != Stage::Reinforce) return false;
    std::vector<Card>& hand = players_[static_cast<std::size_t>(current_)].cards;
    const int size = static_cast<int>(hand.size());
    for (int i : trio) {
        if (i < 0 || i >= size) return false;
    }
    if (trio[0] == trio[1] || trio[1] == trio[2] || trio[0] == trio[2]) return false;
    const auto card = [&](int i) -> const Card& { return hand[static_cast<std::size_t>(i)]; };
    if (!isSet(card(trio[0]), card(trio[1]), card(trio[2]))) return false;

    reinforcements_ += tradeBonus(tradesMade_);
    ++tradesMade_;
    for (int i : trio) {
        if (ownedByCurrent(card(i).territory)) {
            board_[index(card(i).territory)].armies += 2;
            break;
        }
    }
    CardTrio sorted = trio;
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    for (int i : sorted) {
        discards_.push_back(card(i));
        hand.erase(hand.begin() + i);
    }
    return true;
}

std::optional<Battle> Game::attack(int from, int to) {
    if (stage_ != Stage::Attack || !ownedByCurrent(from) || !isTerritory(to)) return std::nullopt;
    if (owner(to) == current_ || !adjacent(from, to) || armies(from) < 2) return std::nullopt;
    Battle battle;
    battle.attackDice = std::min(kMaxAttackDice, armies(from) - 1);
    battle.defendDice = std::min(kMaxDefendDice, armies(to));
    battle.result = rollBattle(dice_, battle.attackDice, battle.defendDice);
    board_[index(from)].armies -= battle.result.attackerLosses;
    board_[index(to)].armies -= battle.result.defenderLosses;
    if (armies(to) == 0) conquer(from, to, battle.attackDice, battle);
    return battle;
}

void Game::conquer(int from, int to, int attackDice, Battle& battle) {
    const int loser = owner(to);
    board_[index(to)].owner = current_;
    battle.conquered = true;
    conqueredThisTurn_ = true;
    if (territoriesOf(loser) == 0) {
        battle.eliminated = loser;
        PlayerState& out = players_[static_cast<std::size_t>(loser)];
        out.alive = false;
        std::vector<Card>& hand = players_[static_cast<std::size_t>(current_)].cards;
        hand.insert(hand.end(), out.cards.begin(), out.cards.end());
        out.cards.clear();
    }
    const Conquest c{from, to, attackDice, armies(from) - 1};
    if (aliveCount() == 1) {
        board_[index(from)].armies -= c.least;
        board_[index(to)].armies = c.least;
        stage_ = Stage::Over;
        winner_ = current_;
        return;
    }
    if (c.least == c.most) {
        board_[index(from)].armies -= c.least;
        board_[index(to)].armies = c.least;
        return;
    }
    conquest_ = c;
    stage_ = Stage::Occupy;
}

bool Game::occupy(int count) {
    if (stage_ != Stage::Occupy || !conquest_) return false;
    if (count < conquest_->least || count > conquest_->most) return false;
    board_[index(conquest_->from)].armies -= count;
    board_[index(conquest_->to)].armies = count;
    conquest_.reset();
    stage_ = Stage::Attack;
    return true;
}

bool Game::endAttack() {
    if (stage_ != Stage::Attack) return false;
    stage_ = Stage::Fortify;
    return true;
}

bool Game::fortify(int from, int to, int count) {
    if (stage_ != Stage::Fortify || from == to || !ownedByCurrent(from)) return false;
    if (count < 1 || count > armies(from) - 1 || !connectedThroughOwn(board_, from, to)) {
        return false;
    }
    board_[index(from)].armies -= count;
    board_[index(to)].armies += count;
    return endTurn();
}

void Game::drawCard(int seat) {
    if (deck_.empty()) {
        deck_ = std::move(discards_);
        discards_.clear();
        shuffle(deck_, dice_);
    }
    if (deck_.empty()) return;
    players_[static_cast<std::size_t>(seat)].cards.push_back(deck_.back());
    deck_.pop_back();
}

bool Game::endTurn() {
    if (stage_ != Stage::Attack && stage_ != Stage::Fortify) return false;
    if (conqueredThisTurn_) drawCard(current_);
    int next = current_;
    do {
        next = (next + 1) % players();
    } while (!players_[static_cast<std::size_t>(next)].alive);
    beginTurn(next);
    return true;
}

void Game::setCards(int seat, std::vector<Card> cards) {
    if (seat < 0 || seat >= players()) return;
    players_[static_cast<std::size_t>(seat)].cards = std::move(cards);
}

bool Game::resumeAt(Stage stage, int armies) {
    if (stage_ == Stage::Over || stage_ == Stage::Setup) return false;
    if (stage != Stage::Reinforce && stage != Stage::Attack && stage != Stage::Fortify)
        return false;
    conquest_.reset();
    stage_ = stage;
    reinforcements_ = 0;
    if (stage == Stage::Reinforce) {
        reinforcements_ = armies > 0 ? armies : reinforcementsFor(board_, current_);
    }
    return true;
}

}  // namespace ardwyn::sim::rules
