#include "imaging/window_ops.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "imaging/primitives.h"
#include "tests/imaging/pixel_helpers.h"

namespace ardwyn {
namespace {

constexpr WindowId kGame = 42;
using test::kUntouched;

// The capture of one window; remembers which windows crops were asked for.
// One that holds its capture offers it for reading in place, as the real
// capture does.
class FakeCapture : public CropSource {
  public:
    explicit FakeCapture(Image capture, bool holds = false)
        : capture_(std::move(capture)), holds_(holds) {}
    Image cropCapture(WindowId window, const Rect& rect) const override {
        requests.push_back(window);
        return cutRegion(capture_, rect);
    }
    const Image* captureImageFor(WindowId) const override { return holds_ ? &capture_ : nullptr; }
    mutable std::vector<WindowId> requests;

  private:
    Image capture_;
    bool holds_;
};

Colour shade(int x, int y) {
    return Colour::fromRgb(static_cast<std::uint8_t>(x * 7 + y), static_cast<std::uint8_t>(y * 5),
                           static_cast<std::uint8_t>(x ^ y));
}

// A 400x300 capture with a distinctive 33x28 picture at window point (110, 205),
// which is (10, 5) of the crop of (100, 200, 300, 260).
class WindowOps : public ::testing::Test {
  protected:
    static Image makePicture() {
        Image picture(33, 28);
        for (int y = 0; y < 28; ++y)
            for (int x = 0; x < 33; ++x) picture.setPixel(x, y, shade(x, y));
        return picture;
    }
    static Image makeWindow(const Image& picture) {
        Image window(400, 300, Colour::fromRgb(200, 10, 10));
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                window.setPixel(110 + x, 205 + y, picture.pixel(x, y));
        return window;
    }

    WindowOps() { library.set(995, picture); }

    const Image picture = makePicture();
    const Image window = makeWindow(picture);
    TemplateLibrary library;
    FakeCapture capture{window};
    const Rect rect{100, 200, 300, 260};
};

TEST_F(WindowOps, FindTemplateReturnsTheCentreInWindowCoordinates) {
    Point p = kUntouched;
    ASSERT_TRUE(findTemplate(capture, library, kGame, 995, rect, 0, p));
    EXPECT_EQ(p, (Point{126, 219}));
    EXPECT_EQ(capture.requests, std::vector<WindowId>{kGame});

    Point q = kUntouched;
    ASSERT_TRUE(findTemplateFuzzy(capture, library, kGame, 995, rect, 0, 15, q));
    EXPECT_EQ(q, (Point{126, 219}));
}

// Rectangles inside a held capture are searched in place, with no crop;
// those reaching past it are cut (black beyond the capture), as before.
TEST_F(WindowOps, AHeldCaptureIsSearchedInPlaceWithinItsEdges) {
    const FakeCapture held(window, true);
    struct Case {
        const char* what;
        Rect rect;
        bool found;
        bool cropped;
    };
    const Case cases[] = {
        {"inside", rect, true, false},
        {"the whole capture", {0, 0, 399, 299}, true, false},
        {"just fits the picture", {110, 205, 142, 232}, true, false},
        {"one pixel short of the picture", {110, 205, 141, 232}, false, false},
        {"past the right edge", {100, 200, 400, 260}, true, true},
        {"above the top", {100, -5, 300, 260}, true, true},
    };
    for (const Case& c : cases) {
        held.requests.clear();
        Point p = kUntouched;
        EXPECT_EQ(findTemplate(held, library, kGame, 995, c.rect, 0, p), c.found) << c.what;
        EXPECT_EQ(p, (c.found ? Point{126, 219} : kUntouched)) << c.what;
        Point q = kUntouched;
        EXPECT_EQ(findTemplateFuzzy(held, library, kGame, 995, c.rect, 0, 15, q), c.found)
            << c.what;
        EXPECT_EQ(q, (c.found ? Point{126, 219} : kUntouched)) << c.what;
        EXPECT_EQ(held.requests.size(), c.cropped ? 2u : 0u) << c.what;
    }
}

TEST_F(WindowOps, MatchTemplateInKeepsImageCoordinates) {
    const Image crop = cutRegion(window, rect);
    Point p = kUntouched;
    ASSERT_TRUE(matchTemplateIn(crop, library, 995, 0, p));
    EXPECT_EQ(p, (Point{26, 19}));
}

TEST_F(WindowOps, MissesLeaveThePointAlone) {
    struct Case {
        const char* what;
        int id;
        Rect rect;
    };
    const Case cases[] = {
        {"unknown template id", 4242, rect},
        {"rectangle cuts the picture off", 995, {100, 200, 142, 231}},
        {"picture outside the rectangle", 995, {150, 0, 399, 299}},
        {"rectangle smaller than the picture", 995, {110, 205, 120, 215}},
        {"empty rectangle", 995, {300, 260, 100, 200}},
    };
    for (const Case& c : cases) {
        Point p = kUntouched;
        EXPECT_FALSE(findTemplate(capture, library, kGame, c.id, c.rect, 0, p)) << c.what;
        EXPECT_FALSE(findTemplateFuzzy(capture, library, kGame, c.id, c.rect, 0, 15, p)) << c.what;
        EXPECT_FALSE(matchTemplateIn(cutRegion(window, c.rect), library, c.id, 0, p)) << c.what;
        EXPECT_EQ(p, kUntouched) << c.what;
    }
}

TEST_F(WindowOps, FuzzySearchToleratesItsBudget) {
    // Spoil 20 of the 924 pixels of the planted picture: 5 percent (budget 46) still finds it.
    Image spoiled = window;
    for (int i = 0; i < 20; ++i) spoiled.setPixel(110 + i, 205 + i % 28, Colour::fromRgb(1, 2, 3));
    const FakeCapture source(spoiled);
    Point p = kUntouched;
    EXPECT_FALSE(findTemplate(source, library, kGame, 995, rect, 0, p));
    ASSERT_TRUE(findTemplateFuzzy(source, library, kGame, 995, rect, 0, 5, p));
    EXPECT_EQ(p, (Point{126, 219}));
    p = kUntouched;
    EXPECT_FALSE(findTemplateFuzzy(source, library, kGame, 995, rect, 0, 2, p));
    EXPECT_EQ(p, kUntouched);
}

TEST_F(WindowOps, CountColourInWindowIncludesTheBorder) {
    Image img(20, 20, colours::black);
    const Rect box{5, 6, 9, 12};
    // One pixel on each corner of the rectangle, and one just outside it.
    for (Point q : {Point{5, 6}, Point{9, 6}, Point{5, 12}, Point{9, 12}, Point{10, 12}})
        img.setPixel(q.x, q.y, Colour::fromRgb(240, 240, 240));
    const FakeCapture source(img);
    EXPECT_EQ(countColourInWindow(source, kGame, Colour::fromRgb(250, 250, 250), box, 10), 4);
    EXPECT_EQ(countColourInWindow(source, kGame, Colour::fromRgb(250, 250, 250), box, 9), 0);
    EXPECT_EQ(countColourInWindow(source, kGame, colours::black, box, 0), 5 * 7 - 4);
    EXPECT_EQ(countColourInWindow(source, kGame, colours::black, {9, 9, 8, 8}, 0), 0);
}

}  // namespace
}  // namespace ardwyn
