#pragma once
// The game site around one table: the pages before a game (the new-theme
// offer, the lobby, the room list, the table, the colour choice), the pop-ups
// that interrupt a game (a player asks to join, a player is missing, Play
// Again), the small green notice and the pages after the game's end. The
// board rules and the other players' moves stay with the game at the table;
// the site asks it only what the TableGame interface offers.
//
// The site's own choices (each page answers its main button only):
//   new-theme page   the sea-green "switch to classic" patch leads to the lobby
//   lobby            PLAY leads to the room list
//   room list        the large yellow button seats the user at a table
//   table            the small yellow button opens the colour choice in the
//                    parchment panel, or deals the game when there is none
//   colour choice    a colour button gives the user that colour and deals
//   missing player   shown as a game is dealt; Start Game plays on with a
//                    robot, otherwise the player is back after a while
//   joining player   at the start of a user's turn; Yes seats the player in
//                    the next game (six at most), No turns them away
//   small green      at the start of a user's turn; a click on it hides it
//   game end         the panel with the score and the game-end button, and
//                    in most runs the Play Again pop-up: Play Again deals a
//                    new game at the same table, the game-end button leads
//                    to the game-over page, whose yellow button leads back
//                    to the lobby
// Which of these appear, and when, follows SiteOptions and a generator of
// its own seeded from the run's seed.

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "base/point.h"
#include "board/territory.h"
#include "sim/page_layout.h"
#include "sim/rules/game.h"
#include "sim/scenario.h"

namespace ardwyn::sim {

// Who sits at the table for the next game.
struct Seating {
    int players = 5;  // rules::kMinPlayers to rules::kMaxPlayers, the user included
    PlayerColour userColour = PlayerColour::Blue;
    int userSeat = 0;  // the user's place in the turn order
    friend bool operator==(const Seating&, const Seating&) = default;
};

// The colour of each seat in turn order, as the rules' GameConfig takes
// them: the user's colour at the user's seat, the other seats the first free
// colours 1 to 5, then 0 (a grey label).
[[nodiscard]] std::vector<int> seatColours(const Seating& seating);

enum class SitePage { NewTheme, Lobby, RoomList, Table, ColourChoice, Game, GameOverPage };

struct SiteOptions {
    // Where a run starts: the new-theme page, the lobby, or a dealt game.
    SitePage start = SitePage::Game;
    // The table offers the colour choice before each game dealt from it.
    bool colourChoice = true;
    // The user's seat in the turn order is drawn for each game from the
    // table (else the user moves first).
    bool randomUserSeat = false;
    // Chances in percent: a missing player as a game is dealt; a player asking
    // to join, and the small green notice, at the start of a user's turn;
    // the Play Again pop-up at the game's end.
    int missingPlayerPercent = 0;
    int joiningPlayerPercent = 0;
    int smallGreenPercent = 0;
    int playAgainPercent = 100;
    // A missing player nobody plays for is back after this long.
    std::uint32_t missingPlayerWaitMs = 20000;

    // Every page, pop-up and way on, as a whole run meets them.
    [[nodiscard]] static SiteOptions fullSite();
};

// What the site asks of, and tells, the game at the table.
class TableGame {
  public:
    virtual ~TableGame() = default;
    [[nodiscard]] virtual bool gameOver() const = 0;
    [[nodiscard]] virtual int score() const = 0;
    virtual void startGame(const Seating& seating) = 0;
    // The user left the finished game's table.
    virtual void leaveGame() = 0;
};

// Counts of what the site showed and how it was answered.
struct SiteEvents {
    int gamesStarted = 0;
    int colourChoices = 0;
    int joinRequests = 0, joinsAccepted = 0, joinsRefused = 0;
    int missingPlayers = 0, robotsStarted = 0, playersReturned = 0;
    int smallGreenShown = 0, smallGreenClicked = 0;
    int gameEnds = 0, playAgainTaken = 0, gameEndButtonTaken = 0;
    int lobbyVisits = 0, newThemeAnswered = 0;
};

class SiteFlow {
  public:
    // `seating` is who sits at the table until the site changes it.
    SiteFlow(TableGame& table, const SiteOptions& options, std::uint32_t seed,
             const Seating& seating);

    [[nodiscard]] SitePage page() const { return page_; }
    [[nodiscard]] const Seating& seating() const { return seating_; }
    [[nodiscard]] const SiteEvents& events() const { return events_; }
    [[nodiscard]] bool modalPopUp(const Scenario& s) const;

    // Shows the site page `page` (not Game) on the scenario.
    void showPage(SitePage page, Scenario& s);
    // The game dealt from the table starts now, with the site's pop-ups.
    void gameDealt(Scenario& s, std::uint32_t now);
    // A user's turn begins: the joining player and the small green notice.
    void turnStarted(Scenario& s);
    // The game ended: the game-end panel and, in most runs, Play Again.
    void gameEnded(Scenario& s);

    // A left press at the page point. True when the site answered it (or a
    // pop-up kept it from the board); false leaves it to the board.
    // With `drawnAreas` only a button's drawn face answers.
    bool click(Point p, Scenario& s, const PageLayout& layout, bool drawnAreas);
    // Lets virtual time pass up to `now`; true when the page changed.
    bool advance(Scenario& s, std::uint32_t now);

  private:
    bool roll(int percent);
    bool clickPopUp(Point p, Scenario& s, const PageLayout& layout);
    void answerColour(PlayerColour colour, Scenario& s);
    void dealFromTable(Scenario& s);

    TableGame& table_;
    SiteOptions options_;
    std::mt19937 random_;
    SitePage page_ = SitePage::Game;
    Seating seating_;
    int joinersWaiting_ = 0;
    std::optional<std::uint32_t> missingPlayerBackAt_;
    SiteEvents events_;
};

}  // namespace ardwyn::sim
