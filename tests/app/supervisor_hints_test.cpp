// The supervisor's hint commands on the headless framework: Play Hint and
// Show Hint, and the waits for the engine's worker.

#include "app_fixture.h"

namespace ardwyn::testing {
namespace {

using Supervisor = AppTest;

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

}  // namespace
}  // namespace ardwyn::testing
