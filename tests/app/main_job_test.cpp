// The main job against the simulated game: a short seeded game that starts
// near its end, played to the end with every check on; one seed repeating a
// run exactly; each desktop fault survived. These run the engine's worker
// for real (under ThreadSanitizer in the tsan build).

#ifdef ARDWYN_HAVE_HARNESS

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/mainjob/main_job.h"
#include "app/supervisor_state.h"
#include "board/board_state.h"
#include "settings/settings.h"
#include "settings/temp_folder.h"
#include "sim/sim_game.h"

namespace ardwyn::testing {
namespace {

// Blue holds all but Australia's four territories, which Red holds with one
// army each: the assistant wins within a few turns.
void nearItsEnd(sim::SimGame& game) {
    std::array<sim::TerritoryLook, kTerritoryCount> board{};
    for (int n = 1; n <= kTerritoryCount; ++n) {
        const bool red = n > kTerritoryCount - 4;
        board[static_cast<std::size_t>(n - 1)] = {red ? 2 : 1, red ? 1 : 4};
    }
    game.setBoard(board);
}

class MainJobTest : public test::TempFolder {
  protected:
    void SetUp() override {
        TempFolder::SetUp();
        resetBoardState();
        resetSupervisorState();
        settings() = Settings{};
        options.seed = 7;
        options.prepareGame = nearItsEnd;
        options.quiet = true;
        options.exePath = exePath();
        // Late redraws make the engine end its attacks early (it acts on
        // the page it saw), so a game near its end would take long.
        options.realism = false;
        // Generous: a game that starts near its end is over well before.
        options.stallMs = 60 * 1000;
        options.gameLimitMs = 5 * 60 * 1000;
    }
    void TearDown() override {
        resetBoardState();
        resetSupervisorState();
        settings() = Settings{};
        TempFolder::TearDown();
    }

    MainJobSummary run(std::ostream& out) { return runMainJob(options, out); }
    MainJobSummary run() {
        std::ostringstream out;
        return run(out);
    }

    static void expectClean(const MainJobSummary& s) {
        EXPECT_EQ(s.misreads, 0);
        EXPECT_EQ(s.misdirectedClicks, 0);
        EXPECT_EQ(s.stalls, 0);
        for (const Finding& f : s.findings) ADD_FAILURE() << "pass " << f.pass << ": " << f.what;
        EXPECT_FALSE(s.failed());
    }

    MainJobOptions options;
};

TEST_F(MainJobTest, ShortGameNearItsEndIsPlayedToTheEndWithEveryCheckOn) {
    options.quiet = false;
    std::ostringstream log;
    const MainJobSummary s = run(log);
    if (s.failed()) std::cerr << log.str();
    expectClean(s);
    EXPECT_EQ(s.games, 1);
    EXPECT_EQ(s.won, 1);
    EXPECT_GT(s.clicks, 0);
    // Every pass of the run was compared with the page.
    EXPECT_GT(s.passes, 10);
    EXPECT_EQ(s.passesChecked, s.passes);
    EXPECT_FALSE(s.history.empty());
    EXPECT_FALSE(s.finalBoard.empty());
    ASSERT_EQ(s.outcomes.size(), 1u);
    EXPECT_EQ(s.outcomes[0].you, 1);  // Blue, as the board was set up
    EXPECT_EQ(s.outcomes[0].result, "won");
}

// The harder realism (late redraws, the battle flash) at the fastest play
// speed: acting only on a settled page, the assistant reads no flash as a
// board, clicks nothing amiss and wins the game.
TEST_F(MainJobTest, SettledPageWinsAtSpeedOneOnAnAnimatingPage) {
    options.realism = true;
    options.playSpeed = 1;
    options.settledPage = true;
    const MainJobSummary s = run();
    expectClean(s);
    EXPECT_EQ(s.misreadsActedOn, 0);
    EXPECT_EQ(s.won, 1);
    EXPECT_TRUE(s.settledPage);
    EXPECT_GT(s.unsettledPasses, 0);
    EXPECT_GT(s.settleWaitMs, 0u);
    EXPECT_FALSE(s.pressWaitsMs.empty());
}

// A notice over a corner of the page comes with a press; here (seed 29) it
// came with an attack's first press over the target of its second, which
// was chosen from the look before the first. Acting only on a settled page,
// the assistant looks again between the two presses and never presses the
// notice.
TEST_F(MainJobTest, SettledPageNeverPressesANoticeThatCameWithTheFirstPressOfAMove) {
    options.prepareGame = nullptr;
    options.seed = 29;
    options.players = 2;
    options.opponents = {sim::rules::OpponentKind::Random};
    options.playSpeed = 2;
    options.maxTurns = 4;
    options.realism = true;
    options.settledPage = true;
    options.coverPercent = 5;
    const MainJobSummary s = run();
    // Passes that read the covered page are misreads, none acted on.
    EXPECT_EQ(s.misreadsActedOn, 0);
    EXPECT_EQ(s.misdirectedClicks, 0);
    EXPECT_EQ(s.stalls, 0);
}

// Blue's territories lie in many pieces, and its largest interior stack (9
// armies on territory 2) reaches few of its frontier territories through its
// own: the fortify rule mostly picks a destination the game refuses. Red's
// stacks are too big to attack. Acting only on a settled page, a fortify move
// that changed nothing is not played again: the turn ends through the
// fortify phase button, and play goes on without the guard stopping it.
TEST_F(MainJobTest, SettledPageEndsTheFortifyPhaseAfterARefusedMove) {
    options.prepareGame = [](sim::SimGame& game) {
        // Owner of territories 1 to 42 (1 Blue, 2 Red).
        constexpr std::array<int, kTerritoryCount> owners = {
            1, 1, 1, 1, 1, 2, 1, 2, 1, 2, 2, 2, 1, 2, 1, 2, 1, 2, 2, 1, 1,
            1, 1, 2, 1, 2, 1, 2, 1, 1, 1, 1, 1, 1, 2, 1, 2, 2, 1, 2, 2, 2};
        std::array<sim::TerritoryLook, kTerritoryCount> board{};
        for (std::size_t i = 0; i < board.size(); ++i) {
            const bool red = owners[i] == 2;
            board[i] = {owners[i], red ? 30 : (i == 1 ? 9 : 1)};
        }
        game.setBoard(board);
    };
    options.players = 2;
    options.opponents = {sim::rules::OpponentKind::Random};
    options.maxTurns = 3;
    options.settledPage = true;
    MainJobSummary s = run();
    expectClean(s);
    EXPECT_EQ(s.autoPlayRestarts, 0);
    // One refused destination a turn at most.
    EXPECT_LE(s.refusedByAim["fortify to"], options.maxTurns);
}

// What a terminal shows of `out`: a carriage return goes back to the start of
// the line, ESC [K clears the rest of it, and a newline keeps the line.
std::vector<std::string> terminalLines(const std::string& out) {
    std::vector<std::string> kept;
    std::string line;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (out[i] == '\r') {
            line.clear();
        } else if (out.compare(i, 3, "\x1b[K") == 0) {
            i += 2;
        } else if (out[i] == '\n') {
            kept.push_back(line);
            line.clear();
        } else {
            line += out[i];
        }
    }
    if (!line.empty()) kept.push_back(line);
    return kept;
}

// A game dealt by the site, as a newcomer runs it on a terminal: the header
// names the table, the deal names the assistant's colour, the chart's turns
// are the game's own, and no progress line is left standing.
TEST_F(MainJobTest, TheRunSaysWhoYouAreAndLeavesNoProgressLineBehind) {
    options.prepareGame = nullptr;
    options.maxTurns = 3;
    options.quiet = false;
    options.progressInPlace = true;
    std::ostringstream log;
    const MainJobSummary s = run(log);
    expectClean(s);
    ASSERT_EQ(s.outcomes.size(), 1u);
    const GameOutcome& game = s.outcomes[0];
    ASSERT_GE(game.you, 1);
    ASSERT_LE(game.you, 5);
    const std::vector<std::string> lines = terminalLines(log.str());
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines[0].find("4 players: you and 3 opponents (greedy, greedy, greedy)"),
              std::string::npos)
        << lines[0];
    EXPECT_NE(lines[0].find("realism off"), std::string::npos) << lines[0];
    const std::string dealt = std::string("game 1 dealt: you play ") + colourName(game.you);
    EXPECT_NE(std::find(lines.begin(), lines.end(), dealt), lines.end()) << log.str();
    for (const std::string& line : lines)
        EXPECT_EQ(line.find(", turn "), std::string::npos) << line;
    // One record per turn of the dealt game, from its first turn on.
    ASSERT_FALSE(s.history.empty());
    EXPECT_EQ(s.history.front().turn, 1);
    EXPECT_EQ(s.history.back().turn, game.turns);
    for (std::size_t i = 0; i < s.history.size(); ++i) {
        EXPECT_EQ(s.history[i].game, 1);
        EXPECT_EQ(s.history[i].you, game.you);
        if (i > 0) {
            EXPECT_EQ(s.history[i].turn, s.history[i - 1].turn + 1);
        }
    }
    // The final board is the page itself, drawn from the game's position.
    EXPECT_EQ(s.finalBoard.width(), 848);
    EXPECT_EQ(s.finalBoard.height(), 600);
}

TEST_F(MainJobTest, OneSeedRepeatsTheRunExactly) {
    // A dealt game, where the engine's draws pick among many moves.
    options.prepareGame = nullptr;
    options.maxTurns = 4;
    options.quiet = false;
    std::ostringstream first;
    std::ostringstream second;
    const MainJobSummary a = run(first);
    resetBoardState();
    resetSupervisorState();
    settings() = Settings{};
    const MainJobSummary b = run(second);
    EXPECT_EQ(first.str(), second.str());
    EXPECT_EQ(a.clicks, b.clicks);
    EXPECT_EQ(a.passes, b.passes);
    EXPECT_EQ(a.virtualMs, b.virtualMs);
    EXPECT_EQ(a.turns, b.turns);
}

// The whole run: a game still running when its time limit is up is a stall,
// and the stall fails the run.
TEST_F(MainJobTest, AGamePastItsTimeLimitIsAStallThatFailsTheRun) {
    options.gameLimitMs = 3000;
    const MainJobSummary s = run();
    EXPECT_EQ(s.stalls, 1);
    ASSERT_FALSE(s.findings.empty());
    EXPECT_EQ(s.findings.back().kind, Finding::Kind::Stall);
    EXPECT_EQ(s.findings.back().what, "the game ran past its time limit");
    EXPECT_TRUE(s.failed());
}

TEST_F(MainJobTest, SummaryNamesEveryFigureAndExactlyZeroMisreads) {
    MainJobSummary s;
    s.games = 2;
    s.won = 1;
    std::ostringstream out;
    writeSummary(s, out);
    const std::string text = out.str();
    for (const char* line :
         {"games played: 2\n", "won: 1\n", "lost: 0\n", "turns: 0\n", "clicks: 0\n",
          "clicks refused by the game: 0\n", "misreads: 0\n", "misdirected clicks: 0\n",
          "stalls: 0\n", "you played: none\n", "real time: ", "virtual time: 0:00:00\n"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line;
    }
}

// What the assistant must do when the desktop turns against it: recover by
// itself, or stop auto-play where the rules say so (the user then presses
// AutoPlay again); never click anything wrong; the game goes on to its end.
struct FaultCase {
    FaultKind fault;
    bool stopsAutoPlay;
};

void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << faultName(c.fault);
}

class FaultSurvived : public MainJobTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(FaultSurvived, AssistantRecoversOrStopsAndClicksNothingWrong) {
    const FaultCase c = GetParam();
    options.faults = {c.fault};
    options.firstFaultMs = 2000;
    options.quiet = false;
    std::ostringstream log;
    const MainJobSummary s = run(log);
    EXPECT_EQ(s.faultsInjected, 1);
    expectClean(s);
    EXPECT_EQ(s.games, 1);
    EXPECT_EQ(s.won, 1);
    if (c.stopsAutoPlay) {
        EXPECT_GE(s.autoPlayRestarts, 1);
    } else {
        EXPECT_EQ(s.autoPlayRestarts, 0);
    }
    if (HasFailure()) std::cerr << log.str();
}

INSTANTIATE_TEST_SUITE_P(
    Desktop, FaultSurvived,
    ::testing::Values(
        // The foreground keeper brings the game back in front after its grace period.
        FaultCase{FaultKind::Covered, false}, FaultCase{FaultKind::OtherWindowInFront, false},
        FaultCase{FaultKind::Moved, false}, FaultCase{FaultKind::ResizedOnePixel, false},
        // A play tick without a game window switches auto-play off.
        FaultCase{FaultKind::MinimisedRestored, true}, FaultCase{FaultKind::ClosedReopened, true},
        // The pointer-hold rule hands control back to the user after three seconds.
        FaultCase{FaultKind::ButtonHeld, true}, FaultCase{FaultKind::DialogOverPage, false}),
    [](const ::testing::TestParamInfo<FaultCase>& info) {
        return std::string(faultName(info.param.fault));
    });

}  // namespace
}  // namespace ardwyn::testing

#endif  // ARDWYN_HAVE_HARNESS
