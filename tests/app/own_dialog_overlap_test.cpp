// The assistant's own windows over the game page: it never clicks its own
// window, and a pass that would read their pixels as the game's gives up:
// nothing read, nothing chosen, and the status line says why. AutoPlay moves
// the main dialog clear when the monitor has room; moved clear, it plays on.

#ifdef ARDWYN_HAVE_SIM

#include "app_fixture.h"
#include "sim/sim_game.h"

namespace ardwyn::testing {
namespace {

class OwnDialogOverGame : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        // A small screen: the centred dialog lies over the middle of the page.
        desk.setScreenSize(Size{1280, 1024});
        game = std::make_unique<sim::SimGame>(desk);
        game->setPhase(1);
        desk.setForegroundWindow(game->browser().window());
    }
    void TearDown() override {
        AppTest::TearDown();
        game.reset();
    }
    // The reading of this pass: nothing, or the true board.
    [[nodiscard]] bool readingIsEmptyOrTrue() const {
        const TerritoryTable& read = boardState().readBoard;
        if (read.empty()) return true;
        for (int n = 1; n <= kTerritoryCount; ++n) {
            const mainType* r = territoryAt(read, n);
            if (r == nullptr || r->owner != game->territory(n).owner ||
                r->armies != game->territory(n).armies)
                return false;
        }
        return true;
    }
    [[nodiscard]] int pressesInside(const WindowRect& r) const {
        int n = 0;
        for (const RecordedInput& e : desk.inputEvents()) {
            if (!e.isKey && (e.mouse.flags & mouse_flags::kLeftDown) != 0 && r.contains(e.pointer))
                ++n;
        }
        return n;
    }
    std::unique_ptr<sim::SimGame> game;
};

// Covered, the assistant says so; AutoPlay then moves the dialog beside the
// game, where it reads and plays.
TEST_F(OwnDialogOverGame, SaysSoAndMovesClearWhenAutoPlayIsPressed) {
    int wrongReadings = 0;
    WindowRect dialogRect;
    runDialog([&] {
        wait(4000);
        settleWorker();
        wait(1000);
        step([&] {
            // Nothing read means no hint, and the status line tells why.
            EXPECT_EQ(dlg().statusText(0), kOwnWindowOverGameText);
            for (const Point& p : dlg().display.hintPoints()) EXPECT_EQ(p, Point::none());
            dialogRect = desk.windowRect(dlg().GetSafeHwnd());
            ASSERT_TRUE(dialogRect.overlaps(dlg().screen.readAreaOnScreen()))
                << "the dialog must lie over what a pass reads";
            EXPECT_EQ(wrongReadings += readingIsEmptyOrTrue() ? 0 : 1, 0);
            ASSERT_TRUE(user.click(ids::kAutoPlayButton));
            dialogRect = desk.windowRect(dlg().GetSafeHwnd());
            EXPECT_FALSE(dialogRect.overlaps(dlg().screen.readAreaOnScreen()));
            EXPECT_TRUE(desk.workArea(dialogRect).containsRect(dialogRect));
        });
        for (int i = 0; i < 15; ++i) {
            wait(1000);
            settleWorker();
        }
        step([&] {
            EXPECT_NE(dlg().statusText(0), kOwnWindowOverGameText);
            EXPECT_GT(game->phase() + 10 * game->turn(), 11) << "play went on";
            EXPECT_EQ(pressesInside(dialogRect), 0);
            ASSERT_TRUE(user.click(ids::kAutoPlayButton));
        });
    });
}

// Without room beside the game the dialog stays: it never clicks itself,
// reads nothing wrong, plays nothing and keeps saying why.
TEST_F(OwnDialogOverGame, WithoutRoomItStaysAndKeepsSayingWhy) {
    int wrongReadings = 0;
    WindowRect dialogRect;
    runDialog([&] {
        wait(4000);
        settleWorker();
        step([&] {
            // A work area only a little larger than the game's read area.
            const WindowRect area = dlg().screen.readAreaOnScreen();
            desk.setWorkArea(
                {area.left - 100, area.top - 100, area.right + 100, area.bottom + 100});
            dialogRect = desk.windowRect(dlg().GetSafeHwnd());
            ASSERT_TRUE(user.click(ids::kAutoPlayButton));
            EXPECT_EQ(desk.windowRect(dlg().GetSafeHwnd()), dialogRect);
        });
        for (int i = 0; i < 15; ++i) {
            wait(1000);
            settleWorker();
            step([&] { wrongReadings += readingIsEmptyOrTrue() ? 0 : 1; });
        }
        step([&] {
            EXPECT_EQ(dlg().statusText(0), kOwnWindowOverGameText);
            EXPECT_EQ(pressesInside(dialogRect), 0);
            EXPECT_EQ(wrongReadings, 0);
            EXPECT_EQ(game->turn(), 1);
            EXPECT_EQ(game->phase(), 1) << "nothing was played while covered";
            ASSERT_TRUE(user.click(ids::kAutoPlayButton));
        });
    });
}

// Any of the assistant's windows counts: its About box over the game is not
// read as the game either.
TEST_F(OwnDialogOverGame, ItsAboutBoxOverTheGameIsNotRead) {
    CDialog* aboutBox = nullptr;
    runDialog([&] {
        step([&] {
            // The main dialog well clear of the page.
            desk.move(dlg().GetSafeHwnd(), Point{1040, 600});
        });
        wait(4000);
        settleWorker();
        step([&] {
            ASSERT_FALSE(dlg().screen.ownWindowOverReadArea());
            const WindowRect area = dlg().screen.readAreaOnScreen();
            user.answerNextModal([area, &aboutBox, this](CDialog& about) {
                aboutBox = &about;
                desk.move(about.GetSafeHwnd(), Point{(area.left + area.right) / 2 - 100,
                                                     (area.top + area.bottom) / 2 - 100});
            });
            ASSERT_TRUE(user.chooseMenuItem(ids::kCmdAbout));
        });
        // While the About box is open: the steps below run in its modal loop.
        wait(2000);
        settleWorker();
        step([&] {
            EXPECT_EQ(dlg().statusText(0), kOwnWindowOverGameText);
            EXPECT_TRUE(boardState().readBoard.empty());
            for (const Point& p : dlg().display.hintPoints()) EXPECT_EQ(p, Point::none());
            ASSERT_NE(aboutBox, nullptr);
            aboutBox->SendMessage(msg::kCommand, makeWParam(IDOK, kBnClicked), 0);
        });
        wait(2000);
        settleWorker();
        // The worker a pass started may have finished only at the join (it
        // runs in real time, the clock does not): the next pass says so.
        wait(500);
        settleWorker();
        step([&] {
            EXPECT_EQ(dlg().statusText(0), "Monitoring game...");
            EXPECT_TRUE(readingIsEmptyOrTrue());
            EXPECT_FALSE(boardState().readBoard.empty());
        });
    });
}

}  // namespace
}  // namespace ardwyn::testing

#endif  // ARDWYN_HAVE_SIM
