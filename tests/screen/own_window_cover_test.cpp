// Where the main dialog can go so that it leaves the game's read area
// uncovered, inside the monitor's work area.

#include <gtest/gtest.h>

#include "screen/own_window_cover.h"

namespace ardwyn {
namespace {

TEST(PlaceClearOf, NearestSideOfTheAreaThatFitsTheWorkArea) {
    const WindowRect work{0, 0, 1280, 960};
    const WindowRect dialog{500, 300, 733, 672};  // 233 x 372
    struct Case {
        const char* name;
        WindowRect area;
        std::optional<WindowRect> expected;
    };
    const Case cases[] = {
        {"room on the right, nearer than the left",
         {100, 50, 600, 700},
         WindowRect{600, 300, 833, 672}},
        {"room on the left, nearer than the right",
         {400, 50, 1100, 700},
         WindowRect{167, 300, 400, 672}},
        {"no room beside, room below", {10, 10, 1270, 500}, WindowRect{500, 500, 733, 872}},
        {"the area fills the work area", {100, 100, 1200, 900}, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<WindowRect> placed = placeClearOf(dialog, c.area, work);
        EXPECT_EQ(placed, c.expected) << c.name;
        if (placed) {
            EXPECT_FALSE(placed->overlaps(c.area)) << c.name;
            EXPECT_TRUE(work.containsRect(*placed)) << c.name;
        }
    }
}

TEST(PlaceClearOf, AWindowOutsideTheWorkAreaIsBroughtIntoItBesideTheArea) {
    // The dialog half off the bottom of the screen, over the area's lower part.
    const WindowRect work{0, 0, 1280, 960};
    const WindowRect dialog{300, 800, 533, 1172};
    const std::optional<WindowRect> placed = placeClearOf(dialog, {200, 100, 900, 900}, work);
    ASSERT_TRUE(placed.has_value());
    EXPECT_EQ(*placed, (WindowRect{900, 588, 1133, 960}));
}

}  // namespace
}  // namespace ardwyn
