// The pure pieces of the main dialog: the high-resolution layout and the
// elapsed-time text.

#include <gtest/gtest.h>

#include "app/elapsed_time.h"
#include "app/main_layout.h"

namespace ardwyn {
namespace {

constexpr Size kSkin{227, 328};

struct DpiCase {
    Size dpi;
    bool enlarge;
    Size window;
};

TEST(HighDpiLayout, WindowAndPanelByResolution) {
    const DpiCase cases[] = {
        {{96, 96}, false, {}},          {{72, 72}, false, {}},
        {{96, 97}, false, {}},          {{97, 97}, true, {233, 387}},
        {{120, 120}, true, {233, 387}}, {{121, 121}, true, {233, 396}},
        {{144, 144}, true, {233, 396}}, {{145, 145}, true, {233, 455}},
        {{120, 122}, true, {233, 396}}, {{240, 240}, true, {233, 455}},
    };
    for (const DpiCase& c : cases) {
        const HighDpiLayout layout = highDpiLayout(c.dpi, kSkin);
        EXPECT_EQ(layout.enlarge, c.enlarge) << c.dpi.width << "x" << c.dpi.height;
        if (!c.enlarge) continue;
        EXPECT_EQ(layout.windowSize, c.window) << c.dpi.width << "x" << c.dpi.height;
        EXPECT_EQ(layout.panelPos, (Point{8, 11}));
        EXPECT_EQ(layout.panelSize, (Size{220, 180}));
    }
}

TEST(HighDpiLayout, AbsurdResolutionsDoNotOverflow) {
    const HighDpiLayout layout = highDpiLayout(Size{2147483647, 2147483647}, kSkin);
    EXPECT_TRUE(layout.enlarge);
    EXPECT_EQ(layout.windowSize, (Size{233, 455}));
    EXPECT_FALSE(highDpiLayout(Size{-2147483647 - 1, -2147483647 - 1}, kSkin).enlarge);
}

TEST(ElapsedTime, FormatsAsTimeOfDay) {
    const std::int64_t start = 1'700'000'000;
    EXPECT_EQ(formatElapsed(start, start), "00:00:00");
    EXPECT_EQ(formatElapsed(start, start + 59), "00:00:59");
    EXPECT_EQ(formatElapsed(start, start + 3600 + 2 * 60 + 3), "01:02:03");
    EXPECT_EQ(formatElapsed(start, start + 24 * 3600 - 1), "23:59:59");
    // The hours wrap after a day: 25 hours show as one.
    EXPECT_EQ(formatElapsed(start, start + 25 * 3600), "01:00:00");
    EXPECT_EQ(formatElapsed(start, start - 5), "00:00:00");
}

}  // namespace
}  // namespace ardwyn
