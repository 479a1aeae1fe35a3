// The two rectangle conventions and the colour layouts the Win32 backend
// meets at its edge.

#include <gtest/gtest.h>

#include "base/rect.h"
#include "base/window_rect.h"
#include "framework/dib_pixels.h"
#include "resources/ui/dialog_template.h"

namespace ardwyn {
namespace {

TEST(Rectangles, InclusiveAndWindowConventionsCountTheirPixels) {
    struct Case {
        const char* name;
        Rect inclusive;
        int width, height;  // pixels covered
    };
    const Case cases[] = {
        {"one pixel", {5, 7, 5, 7}, 1, 1},
        {"a page", {0, 0, 847, 599}, 848, 600},
        {"negative corner", {-10, -4, 9, 5}, 20, 10},
    };
    for (const Case& c : cases) {
        const WindowRect window = WindowRect::fromInclusive(c.inclusive);
        EXPECT_EQ(c.inclusive.width(), c.width) << c.name;
        EXPECT_EQ(c.inclusive.height(), c.height) << c.name;
        EXPECT_EQ(window.width(), c.width) << c.name;
        EXPECT_EQ(window.height(), c.height) << c.name;
        EXPECT_EQ(window.inclusive(), c.inclusive) << c.name;
        // The last pixel inside is inside both; the next one only past the window's edge.
        const Point last = c.inclusive.bottomRight();
        EXPECT_TRUE(window.contains(last)) << c.name;
        EXPECT_FALSE(window.contains(last.translated(1, 0))) << c.name;
        EXPECT_FALSE(window.contains(last.translated(0, 1))) << c.name;
    }
}

TEST(Rectangles, AnEmptyWindowRectangleCoversNothing) {
    const WindowRect cases[] = {{3, 3, 3, 9}, {3, 3, 9, 3}, {9, 3, 3, 9}};
    for (const WindowRect& r : cases) {
        EXPECT_TRUE(r.empty());
        EXPECT_FALSE(r.contains(r.topLeft()));
    }
    EXPECT_FALSE((WindowRect{3, 3, 4, 4}.empty()));
}

TEST(Rectangles, MovedInsideAnAreaTheLeastDistance) {
    const WindowRect area{0, 0, 1280, 960};
    struct Case {
        const char* name;
        WindowRect rect;
        WindowRect expected;
    };
    const Case cases[] = {
        {"already inside", {100, 100, 400, 400}, {100, 100, 400, 400}},
        {"past the bottom", {300, 700, 627, 1019}, {300, 641, 627, 960}},
        {"past the right", {1100, 100, 1462, 353}, {918, 100, 1280, 353}},
        {"past both", {1100, 800, 1462, 1053}, {918, 707, 1280, 960}},
        {"above and left", {-50, -20, 100, 80}, {0, 0, 150, 100}},
        {"taller than the area keeps its top on the area's",
         {10, 500, 110, 1500},
         {10, 0, 110, 1000}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.rect.movedInside(area), c.expected) << c.name;
        EXPECT_EQ(c.rect.movedInside(area).size(), c.rect.size()) << c.name;
    }
}

TEST(Rectangles, DialogUnitBoxesBecomeWindowRectangles) {
    ui::ControlTemplate control;
    control.units = {4, 8, 100, 16};  // x, y, width, height
    // 6 pixels per 4 horizontal units, 13 per 8 vertical ones.
    EXPECT_EQ(ui::controlPixels(control), (WindowRect{6, 13, 6 + 150, 13 + 26}));
}

TEST(ColourLayout, PackedColoursAndDibPixelsSwapRedAndBlue) {
    struct Case {
        std::uint8_t r, g, b;
        std::uint32_t packed;  // 0x00BBGGRR, the system's colour reference
        std::uint32_t dib;     // 0x00RRGGBB, a 32-bit bitmap's pixel word
    };
    const Case cases[] = {
        {255, 0, 0, 0x0000FF, 0xFF0000},
        {0, 255, 0, 0x00FF00, 0x00FF00},
        {0, 0, 255, 0xFF0000, 0x0000FF},
        {0x12, 0x34, 0x56, 0x563412, 0x123456},
    };
    for (const Case& c : cases) {
        const Colour colour = Colour::fromRgb(c.r, c.g, c.b);
        EXPECT_EQ(colour.packed(), c.packed);
        EXPECT_EQ(toDibPixel(colour), c.dib);
        EXPECT_EQ(fromDibPixel(c.dib), colour);
        // The unused byte of a bitmap pixel never reaches the colour.
        EXPECT_EQ(fromDibPixel(c.dib | 0xFF000000u), colour);
    }
}

}  // namespace
}  // namespace ardwyn
