// The capture of the game window and the crops cut out of it, on the
// simulated desktop.

#include "screen/capture.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "imaging/primitives.h"
#include "imaging/window_ops.h"
#include "platform/sim/sim_desktop.h"

namespace ardwyn {
namespace {

constexpr Colour kBackground = Colour::fromRgb(10, 20, 30);
constexpr Colour kCover = Colour::fromRgb(250, 0, 250);

// Every canvas pixel names its own position, so a misplaced copy shows.
Colour positional(std::int32_t x, std::int32_t y) {
    return Colour::fromRgb(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                           static_cast<std::uint8_t>(((x >> 8) << 4) | (y >> 8)));
}

// An 800x600 game window at (100, 50) on a 1920x1080 screen.
class CaptureTest : public ::testing::Test {
  protected:
    void SetUp() override {
        desk.setBackground(kBackground);
        WindowSpec s;
        s.className = "Browser";
        s.rect = {100, 50, 900, 650};
        game = desk.createWindow(s);
        Image& canvas = desk.canvas(game);
        for (std::int32_t y = 0; y < canvas.height(); ++y) {
            for (std::int32_t x = 0; x < canvas.width(); ++x)
                canvas.setPixel(x, y, positional(x, y));
        }
    }

    SimDesktop desk;
    Capture capture{desk};
    WindowId game = kNoWindow;
};

TEST_F(CaptureTest, CaptureSpansTheOuterRectangleInclusively) {
    EXPECT_FALSE(capture.hasImage());
    capture.captureWindow(game);
    ASSERT_TRUE(capture.hasImage());
    const Image& img = capture.image();
    ASSERT_EQ(img.size(), (Size{801, 601}));
    EXPECT_EQ(img.pixel(0, 0), positional(0, 0));
    EXPECT_EQ(img.pixel(799, 599), positional(799, 599));
    EXPECT_EQ(img.pixel(800, 10), kBackground) << "the extra column is the screen beside it";
    EXPECT_EQ(img.pixel(10, 600), kBackground);
}

TEST_F(CaptureTest, CoveringWindowShowsInTheCapture) {
    WindowSpec cover;
    cover.rect = {150, 100, 250, 200};
    cover.fill = kCover;
    desk.createWindow(cover);
    capture.captureWindow(game);
    EXPECT_EQ(capture.image().pixel(50, 50), kCover);
    EXPECT_EQ(capture.image().pixel(149, 149), kCover);
    EXPECT_EQ(capture.image().pixel(150, 150), positional(150, 150));
}

TEST_F(CaptureTest, NewCaptureReplacesTheOldOne) {
    capture.captureWindow(game);
    desk.resize(game, {400, 300});
    desk.canvas(game).setPixel(0, 0, kCover);
    capture.captureWindow(game);
    EXPECT_EQ(capture.image().size(), (Size{401, 301}));
    EXPECT_EQ(capture.image().pixel(0, 0), kCover);
    capture.release();
    EXPECT_FALSE(capture.hasImage());
}

TEST_F(CaptureTest, VanishedWindowLeavesAnEmptyCapture) {
    capture.captureWindow(game);
    desk.destroyWindow(game);
    capture.captureWindow(game);
    EXPECT_FALSE(capture.hasImage());
    EXPECT_TRUE(capture.image().empty());
    const Image crop = capture.cropCapture(game, {10, 20, 12, 22});
    ASSERT_EQ(crop.size(), (Size{3, 3}));
    EXPECT_EQ(crop.pixel(1, 1), colours::black);
}

TEST_F(CaptureTest, CropsCutTheCaptureInclusively) {
    capture.captureWindow(game);
    const Image one = capture.cropCapture(game, {10, 20, 10, 20});
    ASSERT_EQ(one.size(), (Size{1, 1}));
    EXPECT_EQ(one.pixel(0, 0), positional(10, 20));

    const Image block = capture.cropCapture(game, {300, 400, 339, 409});
    ASSERT_EQ(block.size(), (Size{40, 10}));
    EXPECT_EQ(block.pixel(39, 9), positional(339, 409));
}

// Pixels beyond the capture are black and nothing outside it is read (the
// sanitizer build watches the last cases).
TEST_F(CaptureTest, CropsBeyondTheCaptureReadBlack) {
    capture.captureWindow(game);
    const Image corner = capture.cropCapture(game, {795, 595, 805, 605});
    ASSERT_EQ(corner.size(), (Size{11, 11}));
    EXPECT_EQ(corner.pixel(0, 0), positional(795, 595));
    EXPECT_EQ(corner.pixel(5, 0), kBackground) << "column 800 is still in the capture";
    EXPECT_EQ(corner.pixel(6, 0), colours::black);
    EXPECT_EQ(corner.pixel(0, 6), colours::black);
    EXPECT_EQ(corner.pixel(10, 10), colours::black);

    const Image before = capture.cropCapture(game, {-3, -2, 1, 0});
    ASSERT_EQ(before.size(), (Size{5, 3}));
    EXPECT_EQ(before.pixel(0, 0), colours::black);
    EXPECT_EQ(before.pixel(3, 2), positional(0, 0));
    EXPECT_EQ(before.pixel(4, 2), positional(1, 0));

    struct Case {
        Rect rect;
        Size size;
    };
    const Case farAway[] = {
        {{INT32_MIN, INT32_MIN, INT32_MIN + 3, INT32_MIN + 1}, {4, 2}},
        {{INT32_MIN, 5, INT32_MIN + 3, 6}, {4, 2}},
        {{INT32_MAX - 1, 5, INT32_MAX, 5}, {2, 1}},
        {{-5000, 10, -4990, 10}, {11, 1}},
    };
    for (const Case& c : farAway) {
        const Image img = capture.cropCapture(game, c.rect);
        ASSERT_EQ(img.size(), c.size);
        EXPECT_EQ(countColour(img, colours::black, 0), c.size.width * c.size.height);
    }
}

TEST_F(CaptureTest, UnreasonableCropsAreEmpty) {
    capture.captureWindow(game);
    const Rect rects[] = {
        {10, 10, 9, 10},                           // right < left
        {10, 10, 10, 9},                           // bottom < top
        {INT32_MIN, 0, INT32_MAX, 0},              // width beyond 32 bits
        {0, 0, 40000, 0},                          // no screen is that wide
        {5000, 5000, 5000 + 30000, 5000 + 30000},  // far outside and ~900 million pixels
    };
    for (const Rect& r : rects) {
        EXPECT_TRUE(capture.cropCapture(game, r).empty()) << r.left << "," << r.right;
        EXPECT_TRUE(capture.cropCapture(desk.desktopWindow(), r).empty());
    }
}

// Counting reads the capture in place; it must count exactly what the crop
// holds, black beyond the capture included, and leave the desktop (read from
// the screen) to the crop.
TEST_F(CaptureTest, CountingInPlaceEqualsCountingTheCrop) {
    EXPECT_EQ(capture.captureImageFor(desk.desktopWindow()), nullptr);
    const Rect rects[] = {
        {10, 20, 60, 40},                              // inside
        {-5, 30, 4, 33},                               // over the left edge
        {790, 30, 812, 33},                            // over the right edge
        {30, -7, 33, 3},                               // over the top
        {30, 595, 33, 640},                            // over the bottom
        {795, 595, 805, 605},                          // over a corner
        {-10, -10, 900, 700},                          // around the whole capture
        {-5000, 10, -4990, 10},                        // far outside
        {INT32_MAX - 1, 5, INT32_MAX, 5},              // at the edge of int
        {10, 10, 9, 10},                               // empty
        {0, 0, 40000, 0},                              // refused by the crop
        {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX},  // beyond any size
    };
    struct Probe {
        Colour colour;
        int tolerance;
    };
    const Probe probes[] = {
        {colours::black, 0}, {kBackground, 0}, {positional(40, 30), 3}, {colours::black, 300}};
    for (bool captured : {false, true}) {
        if (captured) capture.captureWindow(game);
        ASSERT_EQ(capture.captureImageFor(game), &capture.image());
        for (const Rect& r : rects)
            for (const Probe& p : probes)
                EXPECT_EQ(countColourInWindow(capture, game, p.colour, r, p.tolerance),
                          countColour(capture.cropCapture(game, r), p.colour, p.tolerance))
                    << "captured " << captured << " rect " << r.left << "," << r.top << ","
                    << r.right << "," << r.bottom << " tolerance " << p.tolerance;
    }
}

TEST_F(CaptureTest, DesktopCropReadsTheScreenAtScreenCoordinates) {
    // No capture needed: the desktop is read directly.
    const Image img = capture.cropCapture(desk.desktopWindow(), {99, 50, 101, 50});
    ASSERT_EQ(img.size(), (Size{3, 1}));
    EXPECT_EQ(img.pixel(0, 0), kBackground);
    EXPECT_EQ(img.pixel(1, 0), positional(0, 0));
    EXPECT_EQ(img.pixel(2, 0), positional(1, 0));
}

// Green where the outline passes, everything else untouched.
void expectOutline(const Image& img, const Rect& outline, Colour paper) {
    for (std::int32_t y = 0; y < img.height(); ++y) {
        for (std::int32_t x = 0; x < img.width(); ++x) {
            const bool inside =
                x >= outline.left && x <= outline.right && y >= outline.top && y <= outline.bottom;
            const bool onEdge = inside && (x == outline.left || x == outline.right ||
                                           y == outline.top || y == outline.bottom);
            EXPECT_EQ(img.pixel(x, y), onEdge ? colours::markGreen : paper) << x << "," << y;
        }
    }
}

TEST(MarkImage, DrawsAClosedGreenOutline) {
    const Colour paper = Colour::fromRgb(1, 1, 1);
    struct Case {
        Rect marked;
        Rect expected;
    };
    const Case cases[] = {
        {{2, 1, 6, 4}, {2, 1, 6, 4}},
        {{3, 3, 3, 3}, {3, 3, 3, 3}},      // a single pixel
        {{6, 4, 2, 1}, {2, 1, 6, 4}},      // corners given the other way
        {{-4, -2, 5, 3}, {-4, -2, 5, 3}},  // partly outside
        {{INT32_MIN, 2, INT32_MAX, 5}, {INT32_MIN, 2, INT32_MAX, 5}},  // far beyond, still quick
        {{-100, -100, 100, 100}, {-100, -100, 100, 100}},  // around the image: nothing shows
    };
    for (const Case& c : cases) {
        Image img(10, 8, paper);
        markImage(img, c.marked);
        expectOutline(img, c.expected, paper);
    }
}

}  // namespace
}  // namespace ardwyn
