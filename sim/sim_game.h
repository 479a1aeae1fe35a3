#pragma once
// A small game of Risk on the simulated browser, for tests and the demo. It
// keeps the board, the user's colour and the phase, shows them through the
// renderer, and answers left presses on the page the way the real game's
// buttons and territories would:
//   deploy   a press on an own territory places one army; when none are
//            left the attack phase starts
//   attack   an own territory with two or more armies, then an adjacent
//            enemy: dice (from the seed) are rolled until one side is spent;
//            a conquered territory receives all armies but one
//   fortify  an own territory, then another own one connected to it through
//            own territories: all armies but one move, and the turn ends
//   the phase button strip ends the attack phase, or the turn
//   the pop-up dialogs' buttons close them (they are modal); the panel
//            closes on any press inside it
// A turn ends with every opponent reinforcing its first territory. The game
// ends when the user owns every territory or none, or after the last turn:
// the panel shows the score with the game-end button, and a Play Again
// pop-up. Play Again deals a new game; the game-end button leads to the
// lobby, whose action button deals a new game. Everything is determined by
// the seed.

#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "board/territory.h"
#include "platform/sim/sim_desktop.h"
#include "sim/page_layout.h"
#include "sim/scenario.h"
#include "sim/sim_browser.h"

namespace ardwyn::sim {

struct SimGameOptions {
    std::uint32_t seed = 1;
    PlayerColour userColour = PlayerColour::Blue;
    int maxTurns = 30;
    SimBrowserOptions browser;
};

enum class GameStage { Lobby, Playing, Over };

// A territory's clickable area: its label box grown by this much on every
// side (the click point of Western Europe lies right of its label).
inline constexpr int kTerritoryReach = 6;

// The territory whose clickable area holds the page point, or 0.
[[nodiscard]] int territoryAt(Point anchor, Point pagePoint);

class SimGame {
  public:
    explicit SimGame(SimDesktop& desktop, const SimGameOptions& options = {});
    SimGame(const SimGame&) = delete;
    SimGame& operator=(const SimGame&) = delete;

    [[nodiscard]] SimBrowser& browser() { return browser_; }
    // What the page shows now.
    [[nodiscard]] const Scenario& scenario() const { return scenario_; }
    [[nodiscard]] PageLayout layout() const { return layoutPage(scenario_); }

    [[nodiscard]] GameStage stage() const { return stage_; }
    [[nodiscard]] const TerritoryLook& territory(int n) const;
    [[nodiscard]] int phase() const { return scenario_.phase; }
    [[nodiscard]] int turn() const { return turn_; }
    [[nodiscard]] int reinforcements() const { return reinforcements_; }
    // The territory chosen as the source of an attack or fortify move, or 0.
    [[nodiscard]] int selected() const { return selected_; }
    [[nodiscard]] int gamesDealt() const { return gamesDealt_; }
    [[nodiscard]] int ownedBy(PlayerColour colour) const;

    // Deals a new game with the next seed and shows the board.
    void newGame();
    // Pop-up dialogs over the board; they close when one of their buttons is pressed.
    void showDialog(const DialogButtons& buttons);
    // The parchment panel over the board with these markers (relative to its corner).
    void showPanel(std::vector<Point> markers, const PanelParts& parts);
    // A lobby page (play, blueframe, yellow, smallyellow, teal).
    void showLobby(ScreenKind kind);
    // Sets the board for tests: owners and armies of all 42 territories.
    void setBoard(const std::array<TerritoryLook, kTerritoryCount>& board);
    void setPhase(int phase, int reinforcements = 0);

    // What a left press at the page point does.
    void click(Point pagePoint);

  private:
    TerritoryLook& at(int n) { return scenario_.territories[static_cast<std::size_t>(n - 1)]; }
    [[nodiscard]] bool isOwn(int n) const;
    [[nodiscard]] bool connected(int from, int to) const;
    void clickDialog(Point p, const PageLayout& layout);
    void clickBoard(Point p, const PageLayout& layout);
    void attack(int from, int to);
    void fortify(int from, int to);
    void endTurn();
    void checkOver();
    void redraw();

    SimBrowser browser_;
    SimGameOptions options_;
    std::mt19937 dice_;
    Scenario scenario_;
    GameStage stage_ = GameStage::Playing;
    int turn_ = 1;
    int reinforcements_ = 0;
    int selected_ = 0;
    int conquered_ = 0;
    int gamesDealt_ = 0;
};

}  // namespace ardwyn::sim
