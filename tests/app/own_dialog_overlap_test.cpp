// The assistant's own top-most dialog over the game page: it never clicks
// its own window, and a pass that would read the dialog's pixels as the
// game's gives up: nothing read, nothing chosen. Moved clear, it plays on.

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

TEST_F(OwnDialogOverGame, NeverClicksItselfReadsNothingWrongAndPlaysOnOnceMovedAway) {
    int wrongReadings = 0;
    WindowRect dialogRect;
    runDialog([&] {
        wait(4000);
        settleWorker();
        wait(1000);
        step([&] {
            // Monitoring with AlwaysHint: the game area is known, so the status
            // says so, but nothing read means no hint.
            EXPECT_EQ(dlg().statusText(0), "Monitoring game...");
            for (const Point& p : dlg().display.hintPoints()) EXPECT_EQ(p, Point::none());
            dialogRect = desk.windowRect(dlg().GetSafeHwnd());
            const WindowRect page = desk.windowRect(game->browser().pageArea());
            ASSERT_TRUE(dialogRect.left < page.right && page.left < dialogRect.right &&
                        dialogRect.top < page.bottom && page.top < dialogRect.bottom)
                << "the dialog must lie over the page";
            ASSERT_TRUE(user.click(ids::kAutoPlayButton));
        });
        for (int i = 0; i < 15; ++i) {
            wait(1000);
            settleWorker();
            step([&] { wrongReadings += readingIsEmptyOrTrue() ? 0 : 1; });
        }
        step([&] {
            EXPECT_EQ(dlg().statusText(0), "Playing...");
            EXPECT_EQ(pressesInside(dialogRect), 0);
            EXPECT_EQ(wrongReadings, 0);
            EXPECT_EQ(game->turn(), 1);
            EXPECT_EQ(game->phase(), 1) << "nothing was played while covered";
            // The user moves the dialog clear of the page.
            desk.move(dlg().GetSafeHwnd(), Point{950, 100});
            dialogRect = desk.windowRect(dlg().GetSafeHwnd());
        });
        for (int i = 0; i < 15; ++i) {
            wait(1000);
            settleWorker();
        }
        // (The board changes under the reading once moves are played, so the
        // reading is compared with the truth only while nothing moves.)
        step([&] {
            EXPECT_GT(game->phase() + 10 * game->turn(), 11) << "play went on";
            EXPECT_EQ(pressesInside(dialogRect), 0);
            ASSERT_TRUE(user.click(ids::kAutoPlayButton));
        });
    });
}

}  // namespace
}  // namespace ardwyn::testing

#endif  // ARDWYN_HAVE_SIM
