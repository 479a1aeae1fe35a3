// Acting only on a settled page, in the whole assistant: a press that keeps
// changing nothing stops auto-play with its reason in the status line, an
// animating page is waited for, and with the setting off nothing changes.

#include "app_fixture.h"

namespace ardwyn::testing {
namespace {

using SettledPage = AppTest;

// The game-end button of a page that never answers it: each press changes
// nothing, so the third in a row stops auto-play and says why.
TEST_F(SettledPage, APressThatChangesNothingStopsAutoPlayWithItsReason) {
    openGame();
    showGameEnd();
    runDialog([&] {
        wait(3600);
        step([&] {
            settings().SettledPage = 1;
            ASSERT_TRUE(user.click(ids::kAutoPlayButton));
        });
        wait(15000);
        step([&] {
            EXPECT_FALSE(sup().autoPlayOn);
            EXPECT_EQ(gameClicks(), kMaxPressesWithoutChange);
            EXPECT_EQ(dlg().statusText(0), "Clicks had no effect");
        });
        // The reason stays on show past the monitor ticks, until auto-play
        // starts again.
        wait(2000);
        step([&] {
            EXPECT_EQ(dlg().statusText(0), "Clicks had no effect");
            ASSERT_TRUE(user.click(ids::kAutoPlayButton));
        });
        wait(1000);
        step([&] {
            EXPECT_TRUE(sup().autoPlayOn);
            EXPECT_EQ(dlg().statusText(0), "Playing...");
        });
    });
}

// Off, the same page is pressed at every play step, as it always was.
TEST_F(SettledPage, OffPressesAtEveryPlayStep) {
    openGame();
    showGameEnd();
    runDialog([&] {
        wait(3600);
        step([&] {
            settings().PlaySpeed = 1;
            ASSERT_TRUE(user.click(ids::kAutoPlayButton));
        });
        wait(15000);
        step([&] {
            EXPECT_TRUE(sup().autoPlayOn);
            EXPECT_GT(gameClicks(), 20);
        });
    });
}

// A page whose button keeps being drawn again (in another shade each time)
// is not pressed, and the play tick comes back after the settle interval
// instead of a play step.
TEST_F(SettledPage, AChangingPageIsLookedAtAgainSoonAndNotPressed) {
    openGame();
    showGameEnd();
    runDialog([&] {
        wait(3600);
        step([&] {
            settings().SettledPage = 1;
            settings().PlaySpeed = 10;
            ASSERT_TRUE(user.click(ids::kAutoPlayButton));
        });
        wait(500);
        for (int look = 0; look < 6; ++look) {
            wait(kSettleIntervalMs);
            step([&, look] {
                const auto shade = static_cast<std::uint8_t>(25 + look % 2 * 10);
                fill(Rect{kAnchor.x + 40, kAnchor.y - 4, kAnchor.x + 100, kAnchor.y + 4},
                     Colour::fromRgb(shade, shade, shade));
            });
        }
        step([&] {
            EXPECT_TRUE(sup().autoPlayOn);
            EXPECT_EQ(gameClicks(), 0);
            EXPECT_GE(dlg().settler.unsettledPasses(), 5);
            EXPECT_EQ(timerPeriod(TIMER_PLAY), kSettleIntervalMs);
        });
    });
}

}  // namespace
}  // namespace ardwyn::testing
