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
// A turn ends with every opponent reinforcing its first territory, at once
// or one by one in a waiting phase (the site's options). The game ends when
// the user owns every territory or none, or after the last turn. The pages
// and pop-ups around the game are the site's (sim/site_flow.h); the page is
// drawn and shown as the realism options say (sim/realism.h). Everything is
// determined by the seed and the virtual clock.

#include <array>
#include <cstdint>
#include <deque>
#include <random>
#include <utility>
#include <vector>

#include "board/territory.h"
#include "platform/sim/sim_desktop.h"
#include "sim/page_layout.h"
#include "sim/realism.h"
#include "sim/scenario.h"
#include "sim/sim_browser.h"
#include "sim/site_flow.h"

namespace ardwyn::sim {

// The page as the last capture found it: the game state its finished
// drawing shows, whether a finished drawing was on show (not a battle flash
// or a half redraw), and where the browser stood.
struct CapturedPage {
    Scenario look;
    bool finished = true;
    Rect frame;
};

struct SimGameOptions {
    std::uint32_t seed = 1;
    PlayerColour userColour = PlayerColour::Blue;
    int maxTurns = 30;
    SimBrowserOptions browser;
    SiteOptions site;
    RealismOptions realism;
};

enum class GameStage { Lobby, Playing, Over };

// A territory's clickable area: its label box grown by this much on every
// side (the click point of Western Europe lies right of its label).
inline constexpr int kTerritoryReach = 6;

// The territory whose clickable area holds the page point, or 0.
[[nodiscard]] int territoryAt(Point anchor, Point pagePoint);

class SimGame : private TableGame {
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
    [[nodiscard]] PlayerColour userColour() const { return options_.userColour; }
    [[nodiscard]] int players() const { return static_cast<int>(seated_.size()); }
    [[nodiscard]] const SiteFlow& site() const { return site_; }
    // Clicks that reached the page and changed nothing, and all clicks.
    [[nodiscard]] int refusedClicks() const { return refusedClicks_; }
    [[nodiscard]] int pageClicks() const { return pageClicks_; }
    // Lets virtual time pass up to the desktop's clock: the site's timed
    // events and late redraws. Every capture of the page does this first.
    void catchUp();
    [[nodiscard]] const CapturedPage& lastCaptured() const { return captured_; }

    // Deals a new game with the next seed and shows the board.
    void newGame();
    // Pop-up dialogs over the board; they close when one of their buttons is pressed.
    void showDialog(const DialogButtons& buttons);
    // The parchment panel over the board with these markers (relative to its corner).
    void showPanel(std::vector<Point> markers, const PanelParts& parts);
    // A site page before or after a game (play, blueframe, yellow,
    // smallyellow, teal).
    void showLobby(ScreenKind kind);
    // Sets the board for tests: owners and armies of all 42 territories.
    void setBoard(const std::array<TerritoryLook, kTerritoryCount>& board);
    void setPhase(int phase, int reinforcements = 0);

    // What a left press at the page point does.
    void click(Point pagePoint);

  private:
    // TableGame: what the site asks of the game and tells it.
    [[nodiscard]] bool gameRunning() const override { return stage_ == GameStage::Playing; }
    [[nodiscard]] bool gameOver() const override { return stage_ == GameStage::Over; }
    [[nodiscard]] int winner() const override;
    [[nodiscard]] int score() const override;
    void startGame(const Seating& seating) override;
    void leaveGame() override { stage_ = GameStage::Lobby; }
    [[nodiscard]] int opponentMovesLeft() const override { return opponentMovesLeft_; }
    void playOpponentMove() override;

    TerritoryLook& at(int n) { return scenario_.territories[static_cast<std::size_t>(n - 1)]; }
    [[nodiscard]] bool isOwn(int n) const;
    [[nodiscard]] bool connected(int from, int to) const;
    void clickBoard(Point p, const PageLayout& layout);
    void attack(int from, int to);
    void fortify(int from, int to);
    void endTurn();
    void beginUserTurn();
    void checkOver();
    void redraw();
    void showDuePage();
    void disturbWindow();
    [[nodiscard]] std::uint32_t now() const { return desktop_.tickCount(); }

    SimDesktop& desktop_;
    SimBrowser browser_;
    SimGameOptions options_;
    std::mt19937 dice_;
    std::mt19937 realism_;
    SiteFlow site_;
    PageQueue pending_;
    std::deque<std::pair<std::uint32_t, Scenario>> pendingLooks_;
    Image shown_;
    bool shownFinished_ = true;
    Scenario shownLook_;
    CapturedPage captured_;
    WindowId cover_ = kNoWindow;
    Seating seating_;
    std::vector<int> seated_;  // the colour of each seat, in turn order
    int opponentMovesLeft_ = 0;
    int refusedClicks_ = 0;
    int pageClicks_ = 0;
    // The battle to animate with the next redraw: attacker and defender.
    int battleFrom_ = 0;
    int battleTo_ = 0;
    Scenario scenario_;
    GameStage stage_ = GameStage::Playing;
    int turn_ = 1;
    int reinforcements_ = 0;
    int selected_ = 0;
    int conquered_ = 0;
    int gamesDealt_ = 0;
};

}  // namespace ardwyn::sim
