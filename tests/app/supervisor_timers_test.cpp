// The supervisor's clocks on the headless framework: the play-time limit,
// the statistics of games played, the elapsed time and the foreground keeper.

#include "app_fixture.h"

namespace ardwyn::testing {
namespace {

using Supervisor = AppTest;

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
