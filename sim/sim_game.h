#pragma once
// A game of Risk on the simulated browser, for tests and the demo. The rules
// and the other players come from the rules engine (sim/rules); this class
// shows the position through the renderer and answers left presses on the
// page the way the real game's buttons and territories would. The user's
// side is played only by such presses:
//   setup, deploy  a press on an own territory places one army (in the
//            setup one a turn, round the table)
//   attack   an own territory with two or more armies, then an adjacent
//            enemy: each press on the enemy fights one battle with the most
//            dice allowed; the source stays chosen, so the next press on the
//            enemy fights on
//   conquest when the count of armies to move in is open, the parchment
//            panel asks for it (see below); presses elsewhere change nothing
//   fortify  an own territory, then another own one connected to it through
//            own territories: all armies but one move, and the turn ends
//   the phase button strip ends the attack phase, or the turn
//   the pop-up dialogs' buttons close them (they are modal); a panel shown
//            by showPanel closes on any press inside it
// The conquest panel: with up to eight possible counts it shows one marker
// per count, least on the left, in its first marker strip (in its second
// when there are only two, since a reader takes fewer than three markers in
// the first strip for stray bands); a press on a marker's field moves that
// many. With more counts it shows the tan stepper instead: its lower button
// (or edge) moves the least, its upper one all but one.
// The user's card sets are traded by the site at the start of the user's
// turn. While other players move, the page shows the waiting phase (the
// brown bar) and one of their moves every `opponentMoveMs` of the desktop's
// clock. The game ends when the user wins, is eliminated, the rules report a
// stall, or after the user's `maxTurns`-th turn when that is set. The pages
// and pop-ups around the game (lobby, tables, colour choice, the game-end
// panel, Play Again) are the site's (sim/site_flow.h); the page is drawn and
// shown as the realism options say (sim/realism.h). Everything is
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
#include "sim/rules/game.h"
#include "sim/rules/opponents.h"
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
    WindowRect frame;
};

struct SimGameOptions {
    std::uint32_t seed = 1;
    PlayerColour userColour = PlayerColour::Blue;
    // The user's turns before the site ends the game; 0: no limit.
    int maxTurns = 0;
    SimBrowserOptions browser;
    // 2 to 6 players. Seat colours in turn order; empty: the user's colour
    // and the other four, then grey (0) for a sixth player.
    int players = 5;
    std::vector<PlayerColour> colours;
    // The user's seat; -1: drawn from the seed for every game.
    int userSeat = -1;
    // The other players' kinds, seat by seat after the user's, repeated;
    // empty: all greedy.
    std::vector<rules::OpponentKind> opponents;
    int safetyTurnLimit = rules::kDefaultSafetyTurnLimit;
    std::uint32_t opponentMoveMs = 150;
    // The pages around the game; by default a dealt game and Play Again.
    SiteOptions site;
    RealismOptions realism;
};

enum class GameStage { Lobby, Playing, Over };

// How the last game ended for the user.
enum class GameResult { Playing, Won, Lost, Stalled, TurnLimit };

// Where the conquest panel's markers sit, relative to the panel corner, for
// `count` choices (none when the stepper asks instead).
[[nodiscard]] std::vector<Point> conquestMarkers(int count);
inline constexpr int kMaxConquestMarkers = 8;
// The tan stepper's buttons, relative to the panel corner, as the reader's
// rectangles cover them (each button's edge lies inside its face).
inline constexpr Rect kUpperTanButton{188, 146, 290, 181};
inline constexpr Rect kLowerTanButton{186, 193, 290, 227};

// A territory's clickable area: its label box grown by this much on every
// side (the click point of Western Europe lies right of its label).
inline constexpr int kTerritoryReach = 6;

// The territory whose clickable area holds the page point, or 0.
[[nodiscard]] int territoryAt(Point anchor, Point pagePoint);

class SimGame : private TableGame {
  public:
    explicit SimGame(SimDesktop& desktop);
    SimGame(SimDesktop& desktop, const SimGameOptions& options);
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
    // Armies the user still has to place, 0 while others move.
    [[nodiscard]] int reinforcements() const;
    // The territory chosen as the source of an attack or fortify move, or 0.
    [[nodiscard]] int selected() const { return selected_; }
    [[nodiscard]] int gamesDealt() const { return gamesDealt_; }
    [[nodiscard]] int ownedBy(PlayerColour colour) const;
    [[nodiscard]] const rules::Game& rules() const { return game_; }
    [[nodiscard]] int userSeat() const { return userSeat_; }
    [[nodiscard]] GameResult result() const { return result_; }
    [[nodiscard]] PlayerColour userColour() const { return options_.userColour; }
    [[nodiscard]] int players() const { return game_.players(); }
    [[nodiscard]] const SiteFlow& site() const { return site_; }
    // Presses on the page, and those that changed nothing (refused by the
    // game or the site, or beside every button).
    [[nodiscard]] int pageClicks() const { return pageClicks_; }
    [[nodiscard]] int refusedClicks() const { return refusedClicks_; }

    // Lets virtual time pass up to the desktop's clock: the other players'
    // moves, the site's timed events and late redraws. Every press and every
    // capture of the page does this first.
    void update();
    [[nodiscard]] const CapturedPage& lastCaptured() const { return captured_; }
    // How many pages (finished or not) have been put on show so far.
    [[nodiscard]] int pagesShown() const { return pagesShown_; }
    // Plays the other players' moves until the user is to move or the game
    // is over, whatever the clock says (tests).
    void playOpponentsNow();

    // Deals a new game with the next seed and shows the board.
    void newGame();
    // Pop-up dialogs over the board; they close when one of their buttons is pressed.
    void showDialog(const DialogButtons& buttons);
    // The parchment panel over the board with these markers (relative to its corner).
    void showPanel(std::vector<Point> markers, const PanelParts& parts);
    // A site page before or after a game (play, blueframe, yellow,
    // smallyellow, teal).
    void showLobby(ScreenKind kind);
    // Sets the board for tests: owners and armies of all 42 territories. It
    // becomes the user's turn; colours not at the table go to the next seat.
    void setBoard(const std::array<TerritoryLook, kTerritoryCount>& board);
    // Puts the user's turn at the phase (1 deploy with this many armies, or
    // the usual count when 0; 2 attack; 3 fortify).
    void setPhase(int phase, int reinforcements = 0);

    // What a left press at the page point does.
    void click(Point pagePoint);

  private:
    // TableGame: what the site asks of the game and tells it. The other
    // players' moves are timed by the game itself.
    [[nodiscard]] bool gameOver() const override { return stage_ == GameStage::Over; }
    [[nodiscard]] int score() const override;
    void startGame(const Seating& seating) override;
    void leaveGame() override { stage_ = GameStage::Lobby; }

    [[nodiscard]] bool isOwn(int n) const;
    [[nodiscard]] bool usersMove() const;
    [[nodiscard]] rules::GameConfig rulesConfig(std::uint32_t seed) const;
    void playOpponents(bool now);
    void clickBoard(Point p, const PageLayout& layout);
    void clickConquestPanel(Point p, const PageLayout& layout);
    void attack(int from, int to);
    void tradeUsersCards();
    void afterRulesChanged();
    void checkOver();
    void syncTerritories();
    void showState();
    void redraw();
    void showDuePage();
    void disturbWindow();
    // Hides the notice once its time is up.
    void expireNotice();
    [[nodiscard]] std::uint32_t now() const { return desktop_.tickCount(); }

    SimBrowser browser_;
    SimDesktop& desktop_;
    SimGameOptions options_;
    rules::Game game_;
    rules::Dice decisions_;
    std::mt19937 realism_;
    SiteFlow site_;
    PageQueue pending_;
    std::deque<std::pair<std::uint32_t, Scenario>> pendingLooks_;
    Image shown_;
    bool shownFinished_ = true;
    int pagesShown_ = 0;
    Scenario shownLook_;
    CapturedPage captured_;
    WindowId cover_ = kNoWindow;
    // When the notice shown goes away by itself, as a page's toast does.
    std::uint32_t coverUntil_ = 0;
    // How far the realism knob has nudged the browser from where it would
    // be; each nudge picks a new offset, so the window never wanders off.
    Point nudge_{0, 0};
    // The battle to animate with the next redraw: attacker and defender.
    int battleFrom_ = 0;
    int battleTo_ = 0;
    Scenario scenario_;
    GameStage stage_ = GameStage::Playing;
    GameResult result_ = GameResult::Playing;
    int userSeat_ = 0;
    int turn_ = 1;
    int selected_ = 0;
    int conquered_ = 0;
    int gamesDealt_ = 0;
    bool conquestPanel_ = false;
    std::uint32_t nextOpponentMove_ = 0;
    bool usersTurnShown_ = false;
    int pageClicks_ = 0;
    int refusedClicks_ = 0;
};

}  // namespace ardwyn::sim
