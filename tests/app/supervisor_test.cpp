// The supervisor cycle on the headless framework: the states of the cycle,
// every way auto-play starts and stops, the hint commands, the play-time
// limit, the pointer-hold rule, the statistics and the elapsed time.

#include "app_fixture.h"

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
    runDialog([&] {
        wait(3600);  // a full sweep of the six search regions
        step([&] {
            EXPECT_TRUE(dlg().screen.isGameAreaKnown());
            const std::string& s = statusLine(dlg());
            EXPECT_TRUE(s == "Monitoring game..." || s == "Thinking...") << s;
            EXPECT_EQ(dlg().display.flags(), emptyFlags());
            EXPECT_FALSE(sup().autoPlayOn);
        });
        settleWorker();
        wait(500);
        step([&] { EXPECT_EQ(statusLine(dlg()), "Monitoring game..."); });
    });
}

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
    bool drag;
    bool stops;
};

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
            if (c.drag) {
                step([&, i] {
                    const Point p = desk.cursorPos();
                    desk.setCursorPos(Point{p.x + (i % 2 == 0 ? 16 : -16), p.y});
                });
            }
        }
        step([&] {
            EXPECT_EQ(sup().autoPlayOn, !c.stops) << c.name;
            desk.setPhysicalButtonDown(PhysicalButton::Left, false);
        });
    });
}

INSTANTIATE_TEST_SUITE_P(Cases, PointerHold,
                         ::testing::Values(HoldCase{"still, off the button", false, false, true},
                                           HoldCase{"still, over AutoPlay", true, false, false},
                                           HoldCase{"dragging, off the button", false, true,
                                                    false}),
                         [](const auto& info) { return std::to_string(info.index); });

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
        });
    });
}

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
            EXPECT_EQ(dlg().display.flags()[GameEndButton], 'X');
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
        step([&] { showGameEnd(Point{150, 300}); });
        wait(4000);
        step([&] {
            EXPECT_EQ(sup().gamesPlayed, 0);
            EXPECT_FALSE(sup().gameEndArmed);  // the sighting was used up all the same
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

}  // namespace
}  // namespace ardwyn::testing
