// The supervisor cycle on the headless framework: the states of the cycle,
// every way auto-play starts and stops, the hint commands, the play-time
// limit, the pointer-hold rule, the statistics and the elapsed time.

#include "app_fixture.h"
#include "tests/test_name.h"

namespace ardwyn::testing {
namespace {

using Supervisor = AppTest;

const std::string& statusLine(CBaseTemplateDlg& d) {
    return d.statusText(0);
}

TEST_F(Supervisor, NoGameWindowSaysGameNotFound) {
    runDialog([&] {
        wait(600);
        step([&] {
            EXPECT_EQ(statusLine(dlg()), "Game Not Found");
            EXPECT_TRUE(timerRunning(TIMER_MONITOR));
            EXPECT_EQ(timerPeriod(TIMER_MONITOR), 500u);
        });
    });
}

TEST_F(Supervisor, GameWindowWithoutGameAreaIsSearched) {
    openGame();
    runDialog([&] {
        wait(600);
        // The zoom reset waits for the window to be in front for 3 s.
        step([&] { EXPECT_EQ(statusLine(dlg()), "searching for game area"); });
        step([&] { bringGameToFront(); });
        wait(4000);
        step([&] { EXPECT_EQ(statusLine(dlg()), "Searching for game area"); });
    });
}

TEST_F(Supervisor, MonitoringReadsThinksAndShowsTheFlags) {
    openGame();
    showEmptyBoard();
    WorkerHold worker;
    runDialog([&] {
        wait(3600);  // a full sweep of the six search regions
        step([&] {
            EXPECT_TRUE(dlg().screen.isGameAreaKnown());
            EXPECT_TRUE(isEngineBusy());
            EXPECT_EQ(statusLine(dlg()), "Thinking...");
            EXPECT_EQ(dlg().display.flags(), emptyFlags());
            EXPECT_FALSE(sup().autoPlayOn);
            worker.finish();
        });
        wait(500);
        step([&] { EXPECT_EQ(statusLine(dlg()), "Monitoring game..."); });
    });
}

// With AlwaysHint on every monitor tick asks the engine and marks its answer
// (here the game-end button); with it off the tick only reads.
class MonitorHint : public AppTest, public ::testing::WithParamInterface<bool> {};

TEST_P(MonitorHint, FollowsAlwaysHint) {
    const bool alwaysHint = GetParam();
    openGame();
    showGameEnd();
    runDialog([&] {
        step([&] { settings().AlwaysHint = alwaysHint; });
        wait(3600);
        step([&] {
            EXPECT_TRUE(dlg().display.flags().seen(GameEndButton));
            EXPECT_EQ(dlg().display.hintPoints()[0],
                      alwaysHint ? elementPosition(GameEndButton) : Point::none());
            EXPECT_EQ(gameClicks(), 0);
        });
    });
}

INSTANTIATE_TEST_SUITE_P(AlwaysHint, MonitorHint, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "On" : "Off");
                         });

TEST_F(Supervisor, BugReportWindowPausesTheMonitorTick) {
    runDialog([&] {
        step([&] {
            WindowSpec spec;
            spec.className = "libBRDlg";
            spec.title = "Send Bug Report";
            spec.rect = WindowRect{100, 100, 300, 300};
            desk.createWindow(spec);
        });
        wait(2000);
        step([&] {
            EXPECT_EQ(statusLine(dlg()), "");
            EXPECT_TRUE(timerRunning(TIMER_MONITOR));
        });
    });
}

// The "/autoplay" switch presses AutoPlay once, when the game area is first
// known; a user who stops auto-play afterwards is not overruled.
TEST_F(Supervisor, UnattendedRunPressesAutoPlayOnceTheGameAreaIsFound) {
    for (const bool unattended : {false, true}) {
        SCOPED_TRACE(unattended ? "/autoplay" : "plain");
        resetSupervisorState();
        openGame();
        showEmptyBoard();
        runDialog([&] {
            dlg().autoPlayWhenFound = unattended;
            wait(600);
            step([&] { EXPECT_FALSE(sup().autoPlayOn); });  // no game area yet
            wait(3000);
            step([&] {
                ASSERT_TRUE(dlg().screen.isGameAreaKnown());
                EXPECT_EQ(sup().autoPlayOn, unattended);
                if (sup().autoPlayOn) {
                    ASSERT_TRUE(user.click(ids::kAutoPlayButton));
                }
            });
            wait(1500);
            step([&] { EXPECT_FALSE(sup().autoPlayOn); });
        });
        dialog.reset();
        joinEngineWorker();
        closeGame();
    }
}

TEST_F(Supervisor, AutoPlayButtonWithoutGameChangesNothing) {
    runDialog([&] {
        step([&] {
            const Point before = desk.cursorPos();
            EXPECT_TRUE(user.click(ids::kAutoPlayButton));
            EXPECT_FALSE(sup().autoPlayOn);
            EXPECT_FALSE(timerRunning(TIMER_PLAY));
            EXPECT_EQ(desk.cursorPos(), before);
            EXPECT_TRUE(sys.isEnabled(control(ids::kShowHintButton)));
        });
    });
}

TEST_F(Supervisor, AutoPlayButtonStartsAndStopsEverything) {
    openGame();
    showEmptyBoard();
    runDialog([&] {
        wait(3600);
        step([&] {
            settings().PlayTime = 2;  // the ini file has none: loading gave the default
            settings().AlwaysPlayAgain = false;
            const Point before = desk.cursorPos();
            ASSERT_TRUE(user.click(ids::kAutoPlayButton));
            EXPECT_TRUE(sup().autoPlayOn);
            EXPECT_EQ(desk.cursorPos(), (Point{before.x, before.y - 25}));
            EXPECT_EQ(timerPeriod(TIMER_PLAY), 500u);
            EXPECT_EQ(timerPeriod(TIMER_PLAY_TIME), 14400000u);
            EXPECT_EQ(timerPeriod(TIMER_ELAPSED), 1000u);
            EXPECT_EQ(timerPeriod(TIMER_FOREGROUND), 500u);
            EXPECT_TRUE(settings().AlwaysPlayAgain);  // a limited play time forces it on
            EXPECT_EQ(desk.foregroundWindow(), game);
            EXPECT_FALSE(sys.isEnabled(control(ids::kShowHintButton)));
            EXPECT_FALSE(sys.isEnabled(control(ids::kPlayHintButton)));
        });
        wait(600);
        step([&] {
            EXPECT_EQ(timerPeriod(TIMER_PLAY), 2u * 301u);
            const std::string& s = statusLine(dlg());
            EXPECT_TRUE(s == "Playing..." || s == "Thinking...") << s;
        });
        step([&] {
            ASSERT_TRUE(user.click(ids::kAutoPlayButton));
            EXPECT_FALSE(sup().autoPlayOn);
            for (auto id : {TIMER_PLAY, TIMER_PLAY_TIME, TIMER_ELAPSED, TIMER_FOREGROUND})
                EXPECT_FALSE(timerRunning(id)) << id;
            EXPECT_TRUE(sys.isEnabled(control(ids::kShowHintButton)));
            EXPECT_TRUE(sys.isEnabled(control(ids::kPlayHintButton)));
        });
    });
}

TEST_F(Supervisor, NeverStopKeepsAlwaysPlayAgainAndArmsNoLimit) {
    openGame();
    showEmptyBoard();
    runDialog([&] {
        wait(3600);
        step([&] {
            settings().PlayTime = 6;
            settings().AlwaysPlayAgain = false;
            ASSERT_TRUE(user.click(ids::kAutoPlayButton));
            EXPECT_FALSE(timerRunning(TIMER_PLAY_TIME));
            EXPECT_FALSE(settings().AlwaysPlayAgain);
        });
    });
}

TEST_F(Supervisor, GameEndStopsAutoPlayWhenNotPlayingAgain) {
    openGame();
    showEmptyBoard();
    runDialog([&] {
        wait(3600);
        step([&] {
            settings().PlayTime = 6;
            settings().AlwaysPlayAgain = false;
            ASSERT_TRUE(user.click(ids::kAutoPlayButton));
            showGameEnd();
        });
        wait(2000);
        step([&] {
            EXPECT_FALSE(sup().autoPlayOn);
            EXPECT_EQ(gameClicks(), 0);
            EXPECT_FALSE(timerRunning(TIMER_PLAY));
        });
    });
}

TEST_F(Supervisor, GameEndIsClickedWhenPlayingAgain) {
    openGame();
    showGameEnd();
    runDialog([&] {
        wait(3600);
        step([&] { ASSERT_TRUE(user.click(ids::kAutoPlayButton)); });
        wait(700);
        step([&] {
            EXPECT_TRUE(sup().autoPlayOn);
            EXPECT_GE(gameClicks(), 1);
        });
    });
}

TEST_F(Supervisor, VanishedGameWindowStopsAutoPlayAtThePlayTick) {
    openGame();
    showEmptyBoard();
    runDialog([&] {
        wait(3600);
        step([&] { ASSERT_TRUE(user.click(ids::kAutoPlayButton)); });
        settleWorker();
        step([&] { closeGame(); });
        wait(1300);
        step([&] {
            EXPECT_FALSE(sup().autoPlayOn);
            EXPECT_FALSE(timerRunning(TIMER_PLAY));
        });
        // And nothing restarts it once a game shows again.
        step([&] {
            openGame();
            showEmptyBoard();
        });
        wait(4000);
        step([&] { EXPECT_FALSE(sup().autoPlayOn); });
    });
}

// --- Pointer-hold rule ----------------------------------------------------------------

struct HoldCase {
    const char* name;
    bool overAutoPlay;
    int dragPixels;  // moved to and fro between play ticks
    bool stops;
};

void PrintTo(const HoldCase& c, std::ostream* os) {
    *os << c.name;
}

class PointerHold : public AppTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(PointerHold, HoldingThePrimaryButton) {
    const HoldCase c = GetParam();
    openGame();
    showEmptyBoard();
    runDialog([&] {
        wait(3600);
        step([&] {
            settings().PlaySpeed = 1;
            ASSERT_TRUE(user.click(ids::kAutoPlayButton));
        });
        settleWorker();
        step([&] {
            Point at{1500, 900};
            if (c.overAutoPlay) {
                WindowRect r = sys.windowRect(control(ids::kAutoPlayButton));
                at = Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
            }
            desk.setCursorPos(at);
            desk.setPhysicalButtonDown(PhysicalButton::Left, true);
        });
        for (int i = 0; i < 14; ++i) {
            wait(301);
            if (c.dragPixels != 0) {
                step([&, i] {
                    const Point p = desk.cursorPos();
                    const int dx = i % 2 == 0 ? c.dragPixels : -c.dragPixels;
                    desk.setCursorPos(Point{p.x + dx, p.y});
                });
            }
        }
        step([&] {
            EXPECT_EQ(sup().autoPlayOn, !c.stops) << c.name;
            desk.setPhysicalButtonDown(PhysicalButton::Left, false);
        });
    });
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PointerHold,
    ::testing::Values(HoldCase{"still, off the button", false, 0, true},
                      HoldCase{"still, over AutoPlay", true, 0, false},
                      HoldCase{"dragging 16 px, off the button", false, 16, false},
                      // Exactly 15 pixels is not a move.
                      HoldCase{"dragging 15 px, off the button", false, 15, true}),
    [](const ::testing::TestParamInfo<HoldCase>& info) { return test::caseName(info.param.name); });

TEST_F(Supervisor, PointerHoldNeedsThreeSeconds) {
    openGame();
    showEmptyBoard();
    runDialog([&] {
        wait(3600);
        step([&] {
            settings().PlaySpeed = 1;
            ASSERT_TRUE(user.click(ids::kAutoPlayButton));
        });
        settleWorker();
        step([&] { desk.setPhysicalButtonDown(PhysicalButton::Left, true); });
        wait(2500);
        step([&] { EXPECT_TRUE(sup().autoPlayOn); });
        wait(1300);
        step([&] {
            EXPECT_FALSE(sup().autoPlayOn);
            desk.setPhysicalButtonDown(PhysicalButton::Left, false);
        });
    });
}

// --- Play Hint and Show Hint -----------------------------------------------------------

TEST_F(Supervisor, PlayHintWithNothingToPlayGivesUpAfterThreeSeconds) {
    openGame();
    showEmptyBoard();
    runDialog([&] {
        wait(3600);
        settleWorker();
        wait(500);
        step([&] {
            const Point before = desk.cursorPos();
            ASSERT_TRUE(user.click(ids::kPlayHintButton));
            EXPECT_TRUE(sup().autoPlayOn);
            EXPECT_TRUE(sup().playHintMode);
            EXPECT_EQ(desk.cursorPos(), before);  // Play Hint leaves the pointer alone
        });
        wait(2500);
        step([&] { EXPECT_TRUE(sup().autoPlayOn); });
        wait(1300);
        step([&] {
            EXPECT_FALSE(sup().autoPlayOn);
            EXPECT_FALSE(sup().playHintMode);
            EXPECT_EQ(gameClicks(), 0);
        });
    });
}

TEST_F(Supervisor, PlayHintEndsAfterTheFirstPlayedAction) {
    openGame();
    showGameEnd();
    runDialog([&] {
        wait(3600);
        step([&] { ASSERT_TRUE(user.click(ids::kPlayHintButton)); });
        wait(600);
        step([&] {
            EXPECT_EQ(gameClicks(), 1);
            EXPECT_FALSE(sup().autoPlayOn);
            EXPECT_FALSE(sup().playHintMode);
        });
    });
}

TEST_F(Supervisor, HintCommandsNeedAKnownGameAreaAndNoAutoPlay) {
    openGame();
    showGameEnd();
    runDialog([&] {
        step([&] {
            EXPECT_TRUE(user.click(ids::kPlayHintButton));
            EXPECT_FALSE(sup().autoPlayOn);
            dlg().showHint();
            EXPECT_EQ(dlg().display.flags(), "");
        });
        wait(3600);
        step([&] {
            ASSERT_TRUE(user.click(ids::kAutoPlayButton));
            dlg().playHint();
            EXPECT_FALSE(sup().playHintMode);
            dlg().display.setFlags("");
            dlg().showHint();
            EXPECT_EQ(dlg().display.flags(), "");
            ASSERT_TRUE(user.click(ids::kAutoPlayButton));
            ASSERT_FALSE(sup().autoPlayOn);

            // A play step still waiting for the engine refuses both as well.
            dlg().playStepIdle = false;
            dlg().playHint();
            EXPECT_FALSE(sup().autoPlayOn);
            EXPECT_FALSE(sup().playHintMode);
            dlg().showHint();
            EXPECT_EQ(dlg().display.flags(), "");
            dlg().playStepIdle = true;
        });
    });
}

// A refused Play Hint (the game area was lost between the press and its
// handling) leaves no Play Hint mode behind for the next AutoPlay.
TEST_F(Supervisor, RefusedPlayHintLeavesAutoPlayAlone) {
    openGame();
    showEmptyBoard();
    runDialog([&] {
        wait(3600);
        settleWorker();
        step([&] {
            ASSERT_TRUE(dlg().screen.isGameAreaKnown());
            clearPage();
            dlg().playHint();
            EXPECT_FALSE(sup().autoPlayOn);
            EXPECT_FALSE(sup().playHintMode);
            showEmptyBoard();
        });
        wait(3600);
        step([&] {
            ASSERT_TRUE(dlg().screen.isGameAreaKnown());
            const Point before = desk.cursorPos();
            ASSERT_TRUE(user.click(ids::kAutoPlayButton));
            EXPECT_EQ(desk.cursorPos(), (Point{before.x, before.y - 25}));
        });
        settleWorker();
        wait(3600);  // past the first play tick and Play Hint's 3-second give-up
        step([&] { EXPECT_TRUE(sup().autoPlayOn); });
    });
}

// --- Waiting for the engine's worker ------------------------------------------------------
//
// The worker is held at its gate, so the engine is busy exactly as long as
// the test wants; "as think answers" lets it finish between the engine's
// answer (nothing yet) and the supervisor's own look at engineBusy.

enum class WorkerEnd { AfterThink, AfterThinkWithMove, AsThinkAnswers };

const char* workerEndName(WorkerEnd end) {
    switch (end) {
        case WorkerEnd::AfterThink:
            return "AfterThink";
        case WorkerEnd::AfterThinkWithMove:
            return "AfterThinkWithMove";
        default:
            return "AsThinkAnswers";
    }
}

void PrintTo(WorkerEnd end, std::ostream* os) {
    *os << workerEndName(end);
}

std::string workerEndTestName(const ::testing::TestParamInfo<WorkerEnd>& info) {
    return workerEndName(info.param);
}
constexpr Point kMovePoint{300, 400};  // game-window pixels, inside the page

// Makes the held worker finish inside the first think, as it answers, and
// publish kMovePoint as its move.
void finishAsThinkAnswers(WorkerHold& worker) {
    boardState().thinkProbe = [&worker, done = false](ThinkStage stage) mutable {
        if (stage != ThinkStage::Answered || done) return;
        done = true;
        worker.finish();
        setMovePoint(0, kMovePoint);
    };
}

class ShowHintWait : public AppTest, public ::testing::WithParamInterface<WorkerEnd> {};

TEST_P(ShowHintWait, ShowsTheWorkersMoveOnlyWhenThereIsOne) {
    const WorkerEnd end = GetParam();
    openGame();
    showEmptyBoard();
    WorkerHold worker;
    runDialog([&] {
        step([&] { settings().AlwaysHint = false; });  // only Show Hint thinks
        wait(3600);
        step([&] {
            ASSERT_TRUE(dlg().screen.isGameAreaKnown());
            if (end == WorkerEnd::AsThinkAnswers) finishAsThinkAnswers(worker);
            dlg().showHint();
            if (end == WorkerEnd::AsThinkAnswers) {
                EXPECT_FALSE(timerRunning(TIMER_HINT_WAIT));
                EXPECT_NE(dlg().display.hintPoints()[0], Point::none());
                return;
            }
            EXPECT_TRUE(timerRunning(TIMER_HINT_WAIT));
            EXPECT_EQ(timerPeriod(TIMER_HINT_WAIT), 20u);
            EXPECT_EQ(dlg().display.hintPoints()[0], Point::none());
            dlg().SendMessage(msg::kTimer, TIMER_HINT_WAIT);  // still busy: keeps waiting
            EXPECT_TRUE(timerRunning(TIMER_HINT_WAIT));

            worker.finish();
            if (end == WorkerEnd::AfterThinkWithMove) setMovePoint(0, kMovePoint);
            dlg().display.setFlags("left as it was");
            dlg().SendMessage(msg::kTimer, TIMER_HINT_WAIT);
            EXPECT_FALSE(timerRunning(TIMER_HINT_WAIT));
            if (end == WorkerEnd::AfterThinkWithMove) {
                EXPECT_EQ(dlg().display.flags(), emptyFlags());
                EXPECT_NE(dlg().display.hintPoints()[0], Point::none());
            } else {
                EXPECT_EQ(dlg().display.flags(), "left as it was");
                EXPECT_EQ(dlg().display.hintPoints()[0], Point::none());
            }
        });
    });
}

INSTANTIATE_TEST_SUITE_P(Ends, ShowHintWait,
                         ::testing::Values(WorkerEnd::AfterThink, WorkerEnd::AfterThinkWithMove,
                                           WorkerEnd::AsThinkAnswers),
                         workerEndTestName);

class PlayStepWait : public AppTest, public ::testing::WithParamInterface<WorkerEnd> {};

TEST_P(PlayStepWait, PlaysTheWorkersMoveWhenItIsDone) {
    const WorkerEnd end = GetParam();
    openGame();
    showEmptyBoard();
    WorkerHold worker;
    runDialog([&] {
        step([&] { settings().AlwaysHint = false; });  // only the play step thinks
        wait(3600);
        step([&] {
            if (end == WorkerEnd::AsThinkAnswers) finishAsThinkAnswers(worker);
            ASSERT_TRUE(user.click(ids::kAutoPlayButton));
        });
        wait(1000);  // the first play tick, and a monitor tick after it
        step([&] {
            if (end == WorkerEnd::AsThinkAnswers) {
                // The move came too late for the engine's answer but in time
                // for the step: it is played at once.
                EXPECT_FALSE(timerRunning(TIMER_PLAY_WAIT));
                EXPECT_TRUE(dlg().playStepIdle);
                EXPECT_EQ(gameClicks(), 1);
                EXPECT_EQ(statusLine(dlg()), "Playing...");
                return;
            }
            EXPECT_TRUE(timerRunning(TIMER_PLAY_WAIT));
            EXPECT_FALSE(dlg().playStepIdle);
            EXPECT_EQ(statusLine(dlg()), "Thinking...");  // before "Playing..."
            worker.finish();
            if (end == WorkerEnd::AfterThinkWithMove) setMovePoint(0, kMovePoint);
        });
        wait(40);
        step([&] {
            EXPECT_FALSE(timerRunning(TIMER_PLAY_WAIT));
            EXPECT_TRUE(dlg().playStepIdle);
            EXPECT_EQ(timerPeriod(TIMER_PLAY), 2u * 301u);
            EXPECT_EQ(gameClicks(), end == WorkerEnd::AfterThink ? 0 : 1);
        });
        wait(500);
        step([&] { EXPECT_EQ(statusLine(dlg()), "Playing..."); });
    });
}

INSTANTIATE_TEST_SUITE_P(Ends, PlayStepWait,
                         ::testing::Values(WorkerEnd::AfterThink, WorkerEnd::AfterThinkWithMove,
                                           WorkerEnd::AsThinkAnswers),
                         workerEndTestName);

TEST_F(Supervisor, ShowHintMarksTheElementToClick) {
    openGame();
    showGameEnd();
    settings().AlwaysHint = false;
    runDialog([&] {
        wait(3600);
        step([&] {
            settings().AlwaysHint = false;
            dlg().display.setHints({});
            dlg().showHint();  // checked before a paint can expire the marker
            EXPECT_TRUE(dlg().display.flags().seen(GameEndButton));
            EXPECT_EQ(dlg().display.hintPoints()[0], elementPosition(GameEndButton));
            EXPECT_EQ(gameClicks(), 0);
        });
    });
}

// --- Play-time limit --------------------------------------------------------------------

TEST_F(Supervisor, PlayTimeLimitPlaysTheGameToItsEnd) {
    openGame();
    showEmptyBoard();
    runDialog([&] {
        wait(3600);
        step([&] {
            settings().PlayTime = 0;
            settings().PlaySpeed = 10;
            ASSERT_TRUE(user.click(ids::kAutoPlayButton));
            EXPECT_TRUE(settings().AlwaysPlayAgain);
        });
        settleWorker();
        step([&] {
            EXPECT_EQ(timerPeriod(TIMER_PLAY_TIME), 3600000u);
            // An hour of play ticks in fast forward adds nothing: the limit
            // falls due now.
            dlg().SendMessage(msg::kTimer, TIMER_PLAY_TIME);
        });
        wait(3100);
        step([&] {
            EXPECT_FALSE(timerRunning(TIMER_PLAY_TIME));
            EXPECT_FALSE(settings().AlwaysPlayAgain);
            EXPECT_TRUE(sup().autoPlayOn);  // the game in progress goes on
            showGameEnd();
        });
        wait(3100);
        step([&] {
            EXPECT_FALSE(sup().autoPlayOn);
            EXPECT_TRUE(settings().AlwaysPlayAgain);
            EXPECT_EQ(gameClicks(), 0);
        });
    });
}

TEST_F(Supervisor, EveryPlayTimeArmsItsLimit) {
    struct Case {
        int playTime;
        std::uint32_t periodMs;  // 0: no limit timer
    };
    const Case cases[] = {{0, 3600000u},  {1, 7200000u},  {2, 14400000u}, {3, 28800000u},
                          {4, 57600000u}, {5, 86400000u}, {6, 0u}};
    runDialog([&] {
        step([&] {
            for (const Case& c : cases) {
                SCOPED_TRACE(c.playTime);
                dlg().SetTimer(TIMER_PLAY_TIME, 1234);
                settings().PlayTime = c.playTime;
                dlg().armPlayTimeLimit();
                EXPECT_EQ(timerPeriod(TIMER_PLAY_TIME), c.periodMs);
            }
            // Any other value leaves the timer as it was.
            for (const int other : {-1, 7}) {
                dlg().SetTimer(TIMER_PLAY_TIME, 1234);
                settings().PlayTime = other;
                dlg().armPlayTimeLimit();
                EXPECT_EQ(timerPeriod(TIMER_PLAY_TIME), 1234u) << other;
            }
        });
    });
}

// A play tick that comes while auto-play is off (a step was still waiting for
// the engine) must not start auto-play on a game window found meanwhile.
TEST_F(Supervisor, PlayTickWithAutoPlayOffStartsNothing) {
    openGame();
    showEmptyBoard(Point{200, 150});
    runDialog([&] {
        wait(3600);  // found and followed: the next search without a lead starts top left
        step([&] {
            ASSERT_TRUE(dlg().screen.isGameAreaKnown());
            closeGame();
        });
        wait(600);
        step([&] {
            ASSERT_FALSE(dlg().screen.hasGameWindow());
            openGame();
            showEmptyBoard(Point{200, 150});  // where that search looks first
            dlg().playStepIdle = false;
            dlg().SendMessage(msg::kTimer, TIMER_PLAY);
            EXPECT_FALSE(sup().autoPlayOn);
            EXPECT_FALSE(timerRunning(TIMER_PLAY));
            dlg().playStepIdle = true;
        });
    });
}

// --- Statistics --------------------------------------------------------------------------

TEST_F(Supervisor, GamesAreCountedOncePerGameEndAppearance) {
    openGame();
    showEmptyBoard();
    runDialog([&] {
        step([&] {
            EXPECT_EQ(dlg().statusText(2), "Games: 0");
            EXPECT_EQ(dlg().statusText(3), "HiScore: 0");
            bringGameToFront();
        });
        wait(3600);
        settleWorker();
        wait(500);
        step([&] {
            EXPECT_TRUE(sup().gameEndArmed);
            showGameEnd();
        });
        wait(4000);  // the new screen is searched for, then seen on several passes
        step([&] {
            EXPECT_EQ(sup().gamesPlayed, 1);
            EXPECT_EQ(dlg().statusText(2), "Games: 1");
            EXPECT_EQ(dlg().statusText(3), "HiScore: 0");
            showEmptyBoard();
        });
        wait(4000);
        step([&] { showGameEnd(); });
        wait(4000);
        step([&] { EXPECT_EQ(dlg().statusText(2), "Games: 2"); });
    });
}

TEST_F(Supervisor, GameEndInTheLeftThirdIsNotCounted) {
    openGame();
    showEmptyBoard();
    runDialog([&] {
        step([&] { bringGameToFront(); });
        wait(3600);
        settleWorker();
        wait(500);
        step([&] {
            showGameEnd(Point{150, 300});
            showScore(2470);
        });
        wait(4000);
        step([&] {
            EXPECT_EQ(sup().gamesPlayed, 0);
            EXPECT_FALSE(sup().gameEndArmed);  // the sighting was used up all the same
            // The score of the game counts all the same.
            EXPECT_EQ(sup().highScore, 2470);
            EXPECT_EQ(dlg().statusText(2), "Games: 0");
            EXPECT_EQ(dlg().statusText(3), "HiScore: 2470");
        });
    });
}

TEST_F(Supervisor, GameEndIsNotCountedBeforeTheGameWasSeenInFront) {
    openGame();
    showGameEnd();
    runDialog([&] {
        wait(4000);
        step([&] { EXPECT_EQ(sup().gamesPlayed, 0); });
    });
}

// --- Elapsed time ------------------------------------------------------------------------

TEST_F(Supervisor, ElapsedTimeShowsAfterTheFirstMinuteAndWrapsAfterADay) {
    openGame();
    showEmptyBoard();
    runDialog([&] {
        wait(3600);
        step([&] {
            settings().PlaySpeed = 10;
            ASSERT_TRUE(user.click(ids::kAutoPlayButton));
        });
        settleWorker();
        wait(10000);
        step([&] {
            EXPECT_FALSE(dlg().elapsedTimeEnabled);
            EXPECT_EQ(dlg().statusText(1), "");
        });
        wait(50000);
        step([&] {
            EXPECT_TRUE(dlg().elapsedTimeEnabled);
            EXPECT_EQ(dlg().statusText(1), "00:01:00");
            desk.setCalendarSeconds(dlg().autoPlayStart + 25 * 3600 - 1);
        });
        wait(1000);
        step([&] {
            EXPECT_EQ(dlg().statusText(1), "01:00:00");
            ASSERT_TRUE(user.click(ids::kAutoPlayButton));
        });
        wait(5000);
        step([&] { EXPECT_EQ(dlg().statusText(1), "01:00:00"); });  // stays after stopping
    });
}

// --- Foreground keeper ---------------------------------------------------------------------

TEST_F(Supervisor, ForegroundKeeperWaitsThreeSecondsBeforeTakingTheFrontBack) {
    openGame();
    showEmptyBoard();
    runDialog([&] {
        wait(3600);
        step([&] {
            settings().PlaySpeed = 10;
            ASSERT_TRUE(user.click(ids::kAutoPlayButton));
            EXPECT_EQ(desk.foregroundWindow(), game);
        });
        settleWorker();
        step([&] { desk.setForegroundWindow(dlg().GetSafeHwnd()); });
        wait(600);
        step([&] {
            EXPECT_TRUE(sup().foregroundGrace);
            EXPECT_EQ(timerPeriod(TIMER_FOREGROUND), 3000u);
            EXPECT_NE(desk.foregroundWindow(), game);
        });
        wait(3000);
        step([&] {
            EXPECT_EQ(desk.foregroundWindow(), game);
            EXPECT_FALSE(sup().foregroundGrace);
        });
    });
}

// A grace period that ends with the game back in front by itself is not
// restarted: the next loss is answered at the first check.
TEST_F(Supervisor, ForegroundKeeperDoesNotRestartTheGraceWhenTheGameCameBack) {
    openGame();
    showEmptyBoard();
    runDialog([&] {
        wait(3600);
        step([&] {
            settings().PlaySpeed = 10;
            ASSERT_TRUE(user.click(ids::kAutoPlayButton));
        });
        settleWorker();
        step([&] { desk.setForegroundWindow(dlg().GetSafeHwnd()); });
        wait(600);
        step([&] {
            ASSERT_TRUE(sup().foregroundGrace);
            desk.setForegroundWindow(game);
        });
        wait(3000);
        step([&] {
            EXPECT_TRUE(sup().foregroundGrace);
            EXPECT_EQ(timerPeriod(TIMER_FOREGROUND), 500u);
            desk.setForegroundWindow(dlg().GetSafeHwnd());
        });
        wait(600);
        step([&] {
            EXPECT_EQ(desk.foregroundWindow(), game);
            EXPECT_FALSE(sup().foregroundGrace);
        });
    });
}

// A held primary button counts as the game being in front: the user may be
// dragging something outside it.
TEST_F(Supervisor, ForegroundKeeperLeavesAHeldButtonAlone) {
    openGame();
    showEmptyBoard();
    runDialog([&] {
        wait(3600);
        step([&] {
            settings().PlaySpeed = 10;
            ASSERT_TRUE(user.click(ids::kAutoPlayButton));
        });
        settleWorker();
        step([&] {
            desk.setForegroundWindow(dlg().GetSafeHwnd());
            desk.setPhysicalButtonDown(PhysicalButton::Left, true);
        });
        wait(1100);
        step([&] {
            EXPECT_FALSE(sup().foregroundGrace);
            EXPECT_EQ(timerPeriod(TIMER_FOREGROUND), 500u);
            EXPECT_NE(desk.foregroundWindow(), game);
            desk.setPhysicalButtonDown(PhysicalButton::Left, false);
        });
    });
}

}  // namespace
}  // namespace ardwyn::testing
