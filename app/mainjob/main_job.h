#pragma once
// The main job: the whole assistant on the headless framework plays whole
// games of the simulated site on the simulated desktop, on virtual time. A
// harness beside it holds the game's truth: it checks every reading pass and
// every press of the assistant, watches for stalls, shows progress, and can
// inject desktop faults. The assistant itself sees pixels only.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "app/mainjob/desktop_faults.h"
#include "imaging/image.h"
#include "sim/rules/opponents.h"

namespace ardwyn {

namespace sim {
class SimGame;
}

struct MainJobOptions {
    int games = 1;
    std::uint32_t seed = 1;
    // The site's table: the user and players - 1 others of these kinds,
    // seat by seat, repeated.
    int players = 4;
    std::vector<sim::rules::OpponentKind> opponents{sim::rules::OpponentKind::Greedy};
    bool realism = true;
    // On top of the realism chosen: the share of captures a notice covers a
    // corner of the page, and of late redraws drawn in two steps (-1: as chosen).
    int coverPercent = -1;
    int twoStepPercent = -1;
    // The assistant's "Wait for the page to settle" setting.
    bool settledPage = false;
    int playSpeed = 1;  // 1..10, the options dialog's pace
    int strategy = 0;   // the Strategy setting: 0 standard, 1 strong
    // Faults injected one after another while the games run: the first this
    // long after auto-play started, each next one faultGapsMs[i] after fault
    // i began (20 seconds where the list has no entry).
    std::vector<FaultKind> faults;
    std::uint32_t firstFaultMs = 10000;
    std::vector<std::uint32_t> faultGapsMs;
    std::string outputFolder;      // empty: no files are written
    bool quiet = false;            // no progress, only the summary
    bool progressInPlace = false;  // one line rewritten in place (a terminal)
    int maxTurns = 0;              // the user's turns before the site ends a game; 0: none
    // No change in the game for this long, or a game running this long, is a
    // stall. A game against players who never attack in earnest may take hours.
    std::uint32_t stallMs = 5 * 60 * 1000;
    std::uint32_t gameLimitMs = 4 * 60 * 60 * 1000;
    // Sets up each new game after it was dealt (a test starts near the end).
    std::function<void(sim::SimGame&)> prepareGame;
    std::string exePath;  // where the settings file is looked for
    // Asked once a virtual second: true ends the run there, as if its last
    // game were over (a signal handler sets what it reads).
    std::function<bool()> stopRequested;
    // Above 0: a second screen at this scale (percent) beside the primary
    // one, right of it or left of it, and the browser opens on it.
    int secondScreenPercent = 0;
    bool secondScreenLeft = false;
};

struct Finding {
    enum class Kind { Misread, Misdirected, Stall };
    Kind kind = Kind::Misread;
    int pass = 0;  // the reading pass it belongs to (the last one before a press)
    std::uint32_t virtualMs = 0;
    std::string what;
    std::string captureFile;  // the pass's capture, when an output folder is set
};

// Territories and armies of the five colours (index colour - 1) after a turn.
struct TurnRecord {
    int game = 0;
    int turn = 0;
    int you = 0;  // the assistant's colour in that game (1 Blue .. 5 Green), 0 unknown
    // Indexed by the site's seat colour: 1 Blue .. 5 Green, 0 the grey sixth seat.
    std::array<int, 6> territories{};
    std::array<int, 6> armies{};
};

// How one game went for the assistant.
struct GameOutcome {
    int game = 0;
    int you = 0;  // the assistant's colour (1 Blue .. 5 Green)
    int turns = 0;
    // "won", "lost", "stalled", "ended at the turn limit", "not finished"
    std::string result;
};

struct MainJobSummary {
    int games = 0;
    int won = 0;
    int lost = 0;
    int turns = 0;
    int clicks = 0;
    int refusedClicks = 0;
    // The refused clicks by what they were aimed at (see pressAim).
    std::map<std::string, int> refusedByAim;
    int passes = 0;
    int passesChecked = 0;
    int misreads = 0;
    // Misread passes whose reading the engine chose from.
    int misreadsActedOn = 0;
    int misdirectedClicks = 0;
    int stalls = 0;
    int faultsInjected = 0;
    // Times the user pressed AutoPlay again after auto-play had stopped.
    int autoPlayRestarts = 0;
    // Acting only on a settled page: whether it was on, the passes that
    // waited for the page, the time they waited, and the wait before each
    // press (one entry per pass that pressed).
    bool settledPage = false;
    int unsettledPasses = 0;
    std::uint64_t settleWaitMs = 0;
    int knownEffectActs = 0;
    int battleEffectActs = 0;
    std::vector<std::uint32_t> pressWaitsMs;
    double realSeconds = 0.0;
    std::uint32_t virtualMs = 0;
    std::vector<Finding> findings;
    std::vector<TurnRecord> history;
    std::vector<GameOutcome> outcomes;
    // The move engine's strategy the assistant played with, from its settings.
    std::string strategy = "standard";
    // Snapshots: the page with the engine's first attack marked, the dialog,
    // the last game's board as it ended (drawn from the game's truth), and the
    // page the site showed then.
    Image hintPage;
    Image dialog;
    Image finalBoard;
    Image gameOverPage;
    // The run was ended by stopRequested before its games were played.
    bool interrupted = false;
    // Files of the output folder that could not be written, with the reason.
    std::vector<std::string> unwritten;

    [[nodiscard]] bool failed() const {
        return misreads > 0 || misdirectedClicks > 0 || stalls > 0;
    }
};

// Names of the five colours, "Blue" .. "Green" for 1 .. 5; "?" otherwise.
[[nodiscard]] const char* colourName(int colour);

// The table and the run's settings in words, for the header line and the
// report: "4 players: you and 3 opponents (greedy, greedy, greedy); strategy
// standard; realism on; play speed 1 (1 fastest, 10 slowest)".
[[nodiscard]] std::string tableText(const MainJobOptions& options, const std::string& strategy);

// The colour the assistant played in each game: "Red", or "Red (game 1),
// Blue (game 2)"; "none" before any game was dealt.
[[nodiscard]] std::string yourColoursText(const MainJobSummary& s);

// Virtual time as h:mm:ss, as the console and the report both write it.
[[nodiscard]] std::string clockText(std::uint32_t ms);

// Runs the job; progress goes to `out` unless quiet. The summary is not
// printed here (see writeSummary).
MainJobSummary runMainJob(const MainJobOptions& options, std::ostream& out);

// The refused clicks and, when there are any, what they were aimed at,
// largest first: "83 (attack to 80, deploy 3)".
[[nodiscard]] std::string refusedClicksText(const MainJobSummary& s);

// "off", or "on" with the unsettled passes, the time they waited and the
// median wait per press, and the passes acted on a press's known effect
// (a deploy's or a battle's).
[[nodiscard]] std::string settledPageText(const MainJobSummary& s);

// The closing figures, one per line, with "misreads: 0" when there are none.
void writeSummary(const MainJobSummary& summary, std::ostream& out);

}  // namespace ardwyn
