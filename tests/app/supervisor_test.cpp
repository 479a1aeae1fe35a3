// The supervisor cycle on the headless framework: the states of the cycle,
// every way auto-play starts and stops, and the pointer-hold rule. The hint
// commands and the engine's worker are in supervisor_hints_test.cpp; the
// play-time limit, the statistics, the elapsed time and the foreground
// keeper in supervisor_timers_test.cpp.

#include "app_fixture.h"
#include "tests/test_name.h"

namespace ardwyn::testing {
namespace {

using Supervisor = AppTest;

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

}  // namespace
}  // namespace ardwyn::testing
