// The simulated desktop's virtual clock and its odds and ends.

#include <gtest/gtest.h>

#include "platform/sim/sim_desktop.h"

namespace ardwyn {
namespace {

TEST(SimClock, TickCountWrapsAndDifferencesStayRight) {
    SimDesktop desk;
    desk.setTickCount(0xFFFFFF00u);
    const std::uint32_t start = desk.tickCount();
    desk.advance(0x100);
    EXPECT_EQ(desk.tickCount(), 0u);
    desk.sleepMs(0x100);
    EXPECT_EQ(desk.tickCount(), 0x100u);
    EXPECT_EQ(desk.tickCount() - start, 0x200u);
}

TEST(SimClock, SleepCallsTheIdleHookAfterTheClockMovedButNeverNested) {
    SimDesktop desk;
    desk.setTickCount(0xFFFFFFFEu);
    std::vector<std::uint32_t> seen;
    desk.setIdleHook([&] {
        seen.push_back(desk.tickCount());
        desk.sleepMs(1);  // a hook that waits must not recurse into itself
    });
    desk.sleepMs(3);
    desk.advance(10);  // advancing is silent
    desk.sleepMs(2);
    EXPECT_EQ(seen, (std::vector<std::uint32_t>{1u, 14u}));
    EXPECT_EQ(desk.tickCount(), 15u);
}

TEST(SimClock, CalendarFollowsTheClock) {
    SimDesktop desk;
    desk.setCalendarSeconds(1000);
    desk.advance(999);
    EXPECT_EQ(desk.calendarSeconds(), 1000);
    desk.sleepMs(1);
    EXPECT_EQ(desk.calendarSeconds(), 1001);
    desk.setTickCount(0xFFFFFFFFu);
    desk.advance(3000);  // the tick wraps, the calendar does not
    EXPECT_EQ(desk.calendarSeconds(), 1004);
}

TEST(SimDesktopSettings, DefaultsAndRecordedShellAndSound) {
    SimDesktop desk;
    EXPECT_EQ(desk.screenSize(), (Size{1920, 1080}));
    EXPECT_EQ(desk.screenDpi(), (Size{96, 96}));
    EXPECT_EQ(desk.executablePath(), "C:\\Ardwyn\\Ardwyn.exe");
    desk.setScreenDpi({120, 120});
    EXPECT_EQ(desk.screenDpi(), (Size{120, 120}));

    EXPECT_TRUE(desk.playSoundAsync("C:\\Ardwyn\\a.wav"));
    desk.setSoundResult(false);
    EXPECT_FALSE(desk.playSoundAsync("missing.wav"));
    EXPECT_EQ(desk.soundsPlayed(), (std::vector<std::string>{"C:\\Ardwyn\\a.wav", "missing.wav"}));
    desk.setShellOpenResult(false);
    EXPECT_FALSE(desk.shellOpen("http://example.invalid/"));
    EXPECT_EQ(desk.shellOpened(), (std::vector<std::string>{"http://example.invalid/"}));
}

}  // namespace
}  // namespace ardwyn
