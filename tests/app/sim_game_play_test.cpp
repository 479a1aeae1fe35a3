// The supervisor against the simulated game: moves that need the engine's
// worker thread, for Play Hint, Show Hint and auto-play. These tests run
// the worker for real (under ThreadSanitizer in the tsan build).

#ifdef ARDWYN_HAVE_SIM

#include "app_fixture.h"
#include "sim/sim_game.h"

namespace ardwyn::testing {
namespace {

class SimGamePlay : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        desk.setScreenSize(Size{2560, 1440});  // the dialog stays clear of the page
        game = std::make_unique<sim::SimGame>(desk);
        desk.setForegroundWindow(game->browser().window());
    }
    void TearDown() override {
        AppTest::TearDown();
        game.reset();
    }
    // Left presses the desktop saw, anywhere.
    [[nodiscard]] int presses() const {
        int n = 0;
        for (const RecordedInput& e : desk.inputEvents()) {
            if (!e.isKey && (e.mouse.flags & mouse_flags::kLeftDown) != 0) ++n;
        }
        return n;
    }
    std::unique_ptr<sim::SimGame> game;
};

TEST_F(SimGamePlay, PlayHintWaitsForTheWorkerAndStopsAfterTheMove) {
    game->setPhase(1, 5);  // the user's deploy, five armies to place
    runDialog([&] {
        wait(4000);
        step([&] {
            ASSERT_TRUE(dlg().screen.isGameAreaKnown());
            // The monitor's thinking is over before the hint starts.
            joinEngineWorker();
            boardState().optionsChanged.store(true);  // the next think starts a worker
            ASSERT_TRUE(user.click(ids::kPlayHintButton));
        });
        wait(500);  // the first play tick: the worker is busy or just done
        settleWorker();
        wait(100);
        step([&] {
            EXPECT_FALSE(sup().autoPlayOn);
            EXPECT_FALSE(sup().playHintMode);
            EXPECT_TRUE(dlg().playStepIdle);
            EXPECT_GE(presses(), 1);
            EXPECT_EQ(game->phase(), 1);
            EXPECT_EQ(game->reinforcements(), 4);
        });
    });
}

TEST_F(SimGamePlay, ShowHintShowsTheWorkersMove) {
    runDialog([&] {
        wait(4000);
        step([&] {
            joinEngineWorker();
            boardState().optionsChanged.store(true);
            dlg().display.setHints({});
            dlg().showHint();
        });
        settleWorker();
        step([&] {
            // Dispatches TIMER_HINT_WAIT, if the worker was still busy at the
            // hint. With AlwaysHint on a marker outlives the paints in between.
            if (sys.hasTimer(dlg().GetSafeHwnd(), TIMER_HINT_WAIT)) {
                desk.advance(20);
                dlg().SendMessage(msg::kTimer, TIMER_HINT_WAIT);
            }
            EXPECT_FALSE(timerRunning(TIMER_HINT_WAIT));
            const Point marker = dlg().display.hintPoints()[0];
            EXPECT_GT(marker.x, -1);
            EXPECT_GT(marker.y, -1);
            EXPECT_EQ(presses(), 0);
        });
    });
}

TEST_F(SimGamePlay, EngineWorkersSeedFromTheDesktopsCalendar) {
    // Far from the real clock: a worker seeding from the system's time would show.
    desk.setCalendarSeconds(86400);
    runDialog([&] {
        wait(1500);
        step([&] {
            EXPECT_EQ(nextWorkerSeed(), static_cast<std::uint32_t>(desk.calendarSeconds()));
        });
    });
    // Once the dialog is gone the system's clock serves again.
    dialog.reset();
    EXPECT_NE(nextWorkerSeed(), 86401u);
}

TEST_F(SimGamePlay, AutoPlayPlaysTurnsByItself) {
    game->setPhase(1);  // past the setup, at the user's first deploy
    runDialog([&] {
        wait(4000);
        step([&] { ASSERT_TRUE(user.click(ids::kAutoPlayButton)); });
        for (int i = 0; i < 30; ++i) {
            wait(1000);
            settleWorker();
        }
        step([&] {
            EXPECT_TRUE(sup().autoPlayOn);
            EXPECT_GE(game->turn(), 2);
            EXPECT_GE(presses(), 10);
            ASSERT_TRUE(user.click(ids::kAutoPlayButton));
        });
    });
}

}  // namespace
}  // namespace ardwyn::testing

#endif  // ARDWYN_HAVE_SIM
