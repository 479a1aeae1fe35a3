#include "imaging/primitives.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "imaging/fuzzy_match.h"
#include "imaging/match_kernels.h"
#include "imaging/match_search.h"
#include "tests/imaging/pixel_helpers.h"
#include "tests/test_name.h"

namespace ardwyn {
namespace {

using test::kUntouched;
using test::paste;
using test::rgb;

// Every way the exact template search can be run; all must agree.
struct Matcher {
    const char* name;
    bool (*run)(const Image&, const Image&, int, Point&);
};
template <MatchKernel K>
bool fastWith(const Image& region, const Image& templ, int tolerance, Point& centre) {
    return matchTemplateFast(region, templ, tolerance, centre, K);
}
bool plain(const Image& region, const Image& templ, int tolerance, Point& centre) {
    return matchTemplate(region, templ, tolerance, centre);
}
bool fuzzyZero(const Image& region, const Image& templ, int tolerance, Point& centre) {
    return matchTemplateFuzzy(region, templ, tolerance, 0, centre);
}
bool fuzzyReferenceZero(const Image& region, const Image& templ, int tolerance, Point& centre) {
    return matchTemplateFuzzyReference(region, templ, tolerance, 0, centre);
}
const Matcher kMatchers[] = {
    {"matchTemplate", plain},
    {"reference", matchTemplateReference},
    {"portable", fastWith<MatchKernel::portable>},
    {"sse2", fastWith<MatchKernel::sse2>},
    {"avx2", fastWith<MatchKernel::avx2>},
    {"fuzzy 0%", fuzzyZero},
    {"fuzzy reference 0%", fuzzyReferenceZero},
};

// Runs every matcher; all must give `found` and, when found, `centre`, and
// leave the point alone otherwise.
void expectAllMatchers(const Image& region, const Image& templ, int tolerance, bool found,
                       Point centre = kUntouched) {
    for (const Matcher& m : kMatchers) {
        Point p = kUntouched;
        EXPECT_EQ(m.run(region, templ, tolerance, p), found) << m.name;
        EXPECT_EQ(p, found ? centre : kUntouched) << m.name;
    }
}

// A region with an irregular background so that no accidental match exists.
Image noisyRegion(int w, int h, unsigned seed) {
    std::mt19937 rng(seed);
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, Colour::fromPacked(static_cast<std::uint32_t>(rng())));
    return img;
}

// ---- template search: sizes, centre, order --------------------------------

TEST(MatchTemplate, TemplateOfRegionSizeIsTriedOnlyAtTheOrigin) {
    const Image region = noisyRegion(9, 7, 1);
    expectAllMatchers(region, region, 0, true, {4, 3});
    Image spoiled = region;
    spoiled.setPixel(8, 6, rgb(1, 2, 3));
    expectAllMatchers(region, spoiled, 0, false);
}

TEST(MatchTemplate, TemplateOnePixelLargerIsNeverFound) {
    const Image region(10, 10, rgb(5, 5, 5));
    expectAllMatchers(region, Image(11, 3, rgb(5, 5, 5)), 255, false);
    expectAllMatchers(region, Image(3, 11, rgb(5, 5, 5)), 255, false);
    expectAllMatchers(region, Image(0, 0), 255, false);
}

TEST(MatchTemplate, ToleranceAbove255MatchesAnythingAtTheOrigin) {
    const Image region = noisyRegion(12, 9, 6);
    expectAllMatchers(region, noisyRegion(3, 3, 7), 1000, true, {1, 1});
}

TEST(MatchTemplate, EvenSizedTemplateCentreLiesRightAndBelowTheMiddle) {
    const Image region(6, 4, rgb(9, 9, 9));
    expectAllMatchers(region, Image(4, 2, rgb(9, 9, 9)), 0, true, {2, 1});
}

TEST(MatchTemplate, HigherOccurrenceWinsThenLeftOne) {
    Image templ = noisyRegion(5, 4, 2);
    Image region = noisyRegion(120, 40, 3);
    paste(region, templ, 90, 10);  // higher, further right
    paste(region, templ, 3, 20);
    expectAllMatchers(region, templ, 0, true, {92, 12});
    paste(region, templ, 70, 10);  // same height, further left
    expectAllMatchers(region, templ, 0, true, {72, 12});
}

TEST(MatchTemplate, WideRegionKeepsRowMajorOrderAcrossStretches) {
    // Rows of more than a thousand positions are probed in parts; a match far
    // right on a row still beats one far left on the next.
    const Image templ = noisyRegion(3, 2, 8);
    Image region = noisyRegion(1300, 5, 9);
    paste(region, templ, 5, 2);
    paste(region, templ, 1200, 1);
    expectAllMatchers(region, templ, 0, true, {1201, 2});
}

// ---- per-channel tolerance -------------------------------------------------

struct ToleranceCase {
    const char* what;
    Colour pixel;
    int tolerance;
    bool matches;
};

void PrintTo(const ToleranceCase& c, std::ostream* os) {
    *os << c.what;
}

class ChannelTolerance : public ::testing::TestWithParam<ToleranceCase> {};

TEST_P(ChannelTolerance, EachChannelIsComparedOnItsOwn) {
    const ToleranceCase& c = GetParam();
    const Colour base = rgb(100, 150, 200);
    Image region(7, 5, rgb(0, 255, 0));
    region.setPixel(4, 2, c.pixel);
    const Image templ(1, 1, base);
    expectAllMatchers(region, templ, c.tolerance, c.matches, {4, 2});

    Point found = kUntouched;
    EXPECT_EQ(findColour(region, base, {0, 0, 7, 5}, false, c.tolerance, found), c.matches);
    EXPECT_EQ(found, (c.matches ? Point{4, 2} : Point::none()));
    EXPECT_EQ(countColour(region, base, c.tolerance), c.matches ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChannelTolerance,
    ::testing::Values(ToleranceCase{"exact", rgb(100, 150, 200), 0, true},
                      ToleranceCase{"red off by one", rgb(101, 150, 200), 0, false},
                      ToleranceCase{"green off by one", rgb(100, 149, 200), 0, false},
                      ToleranceCase{"blue off by one", rgb(100, 150, 201), 0, false},
                      ToleranceCase{"all plus 25", rgb(125, 175, 225), 25, true},
                      ToleranceCase{"all minus 25", rgb(75, 125, 175), 25, true},
                      ToleranceCase{"red plus 26", rgb(126, 175, 225), 25, false},
                      ToleranceCase{"green minus 26", rgb(75, 124, 175), 25, false},
                      ToleranceCase{"blue plus 26", rgb(125, 175, 226), 25, false},
                      ToleranceCase{"negative tolerance", rgb(100, 150, 200), -1, false}),
    [](const ::testing::TestParamInfo<ToleranceCase>& info) {
        return test::caseName(info.param.what);
    });

// ---- fuzzy search ------------------------------------------------------------

class FuzzyBudget : public ::testing::Test {
  protected:
    // The 23x23 template at 15 percent: budget trunc(0.15f * 529) = 79.
    Image templ = noisyRegion(23, 23, 11);
    Image region = noisyRegion(55, 40, 12);

    // Plants the template at (ox, oy) with `misses` pixels spoiled, spread over
    // the whole template (the last one in the bottom-right corner).
    void plant(int ox, int oy, int misses) {
        paste(region, templ, ox, oy);
        for (int i = 0; i < misses; ++i) {
            const int k = 528 - i * 6;
            const Colour p = templ.pixel(k % 23, k / 23);
            region.setPixel(ox + k % 23, oy + k / 23, Colour::fromPacked(p.packed() ^ 0x808080));
        }
    }
};

TEST_F(FuzzyBudget, SeventyNineMismatchesAreAccepted) {
    plant(20, 9, 79);
    Point p = kUntouched;
    ASSERT_TRUE(matchTemplateFuzzy(region, templ, 0, 15, p));
    EXPECT_EQ(p, (Point{31, 20}));
}

TEST_F(FuzzyBudget, TheEightiethMismatchAbandonsThePosition) {
    plant(20, 9, 80);
    Point p = kUntouched;
    EXPECT_FALSE(matchTemplateFuzzy(region, templ, 0, 15, p));
    EXPECT_EQ(p, kUntouched);
    plant(30, 15, 3);  // a later, better occurrence is still found
    EXPECT_TRUE(matchTemplateFuzzy(region, templ, 0, 15, p));
    EXPECT_EQ(p, (Point{41, 26}));
}

TEST_F(FuzzyBudget, PalettisedRegionAllowsNoMismatch) {
    plant(20, 9, 1);
    region.setBitsPerPixel(8);
    Point p = kUntouched;
    EXPECT_FALSE(matchTemplateFuzzy(region, templ, 0, 15, p));
    plant(20, 9, 0);
    EXPECT_TRUE(matchTemplateFuzzy(region, templ, 0, 15, p));
    EXPECT_EQ(p, (Point{31, 20}));
}

TEST_F(FuzzyBudget, PercentOutsideZeroToHundredIsSafe) {
    Point p = kUntouched;
    // Budget clamped to the whole template: the first position wins.
    EXPECT_TRUE(matchTemplateFuzzy(region, templ, 0, INT_MAX, p));
    EXPECT_EQ(p, (Point{11, 11}));
    p = kUntouched;
    plant(20, 9, 0);
    EXPECT_FALSE(matchTemplateFuzzy(region, templ, 0, INT_MIN, p));
    EXPECT_EQ(p, kUntouched);
}

// ---- palettised captures -----------------------------------------------------

TEST(Palettised, SearchesCompareExactlyWhileCountAndBinariseKeepTheirTolerance) {
    Image region(8, 6, rgb(0, 0, 0), 8);
    region.setPixel(5, 3, rgb(101, 100, 100));
    const Image templ(1, 1, rgb(100, 100, 100));
    expectAllMatchers(region, templ, 25, false);
    Point found = kUntouched;
    EXPECT_FALSE(findColour(region, rgb(100, 100, 100), {0, 0, 8, 6}, false, 25, found));
    EXPECT_EQ(found, Point::none());
    EXPECT_EQ(countColour(region, rgb(100, 100, 100), 25), 1);
    EXPECT_TRUE(binarise(region, rgb(100, 100, 100), rgb(0, 0, 0), 25).anyInk);

    region.setPixel(5, 3, rgb(100, 100, 100));
    expectAllMatchers(region, templ, 25, true, {5, 3});
}

// ---- findColour ------------------------------------------------------------

TEST(FindColour, OneMatchIsFoundFromTopAndFromBottom) {
    Image img(10, 8, rgb(1, 1, 1));
    img.setPixel(6, 4, rgb(200, 0, 0));
    for (bool fromBottom : {false, true}) {
        Point p = kUntouched;
        EXPECT_TRUE(findColour(img, rgb(200, 0, 0), {2, 1, 9, 7}, fromBottom, 0, p));
        EXPECT_EQ(p, (Point{6, 4}));
    }
}

TEST(FindColour, TopScanTakesTopmostAndBottomScanBottommostLeftmostInRow) {
    Image img(10, 8, rgb(1, 1, 1));
    for (Point q : {Point{7, 2}, Point{3, 2}, Point{8, 5}, Point{4, 5}})
        img.setPixel(q.x, q.y, rgb(9, 9, 9));
    Point p;
    ASSERT_TRUE(findColour(img, rgb(9, 9, 9), {0, 0, 10, 8}, false, 0, p));
    EXPECT_EQ(p, (Point{3, 2}));
    ASSERT_TRUE(findColour(img, rgb(9, 9, 9), {0, 0, 10, 8}, true, 0, p));
    EXPECT_EQ(p, (Point{4, 5}));
}

TEST(FindColour, RightColumnAndBottomRowAreNotExamined) {
    Image img(10, 8, rgb(1, 1, 1));
    img.setPixel(6, 3, rgb(9, 9, 9));  // column `right`
    img.setPixel(3, 5, rgb(9, 9, 9));  // row `bottom`
    for (bool fromBottom : {false, true}) {
        Point p = kUntouched;
        EXPECT_FALSE(findColour(img, rgb(9, 9, 9), {2, 1, 6, 5}, fromBottom, 0, p));
        EXPECT_EQ(p, Point::none());
    }
}

TEST(FindColour, RectangleOutsideOrEmpty) {
    const Image img(10, 8, rgb(9, 9, 9));
    Point p = kUntouched;
    EXPECT_FALSE(findColour(img, rgb(9, 9, 9), {10, 0, 20, 5}, false, 0, p));
    EXPECT_EQ(p, kUntouched) << "left at the width leaves the point";
    EXPECT_FALSE(findColour(img, rgb(9, 9, 9), {0, 8, 5, 20}, true, 0, p));
    EXPECT_EQ(p, kUntouched) << "top at the height leaves the point";
    EXPECT_FALSE(findColour(img, rgb(9, 9, 9), {4, 2, 4, 6}, false, 0, p));
    EXPECT_EQ(p, Point::none()) << "empty rectangle inside the image";
    // Far edges beyond the image are clipped; negative near edges read nothing outside.
    EXPECT_TRUE(findColour(img, rgb(9, 9, 9), {-5, -5, 100, 100}, true, 0, p));
    EXPECT_EQ(p, (Point{0, 7}));
}

TEST(FindColour, ExtremeEdgesNeverReadOutsideTheImage) {
    const Image img(10, 8, rgb(9, 9, 9));
    constexpr std::int32_t lo = INT32_MIN, hi = INT32_MAX;
    const struct {
        Rect rect;
        bool found;
    } cases[] = {
        {{0, 0, 5, lo}, false},   {{0, 0, lo, 5}, false}, {{lo, lo, lo, lo}, false},
        {{lo, lo, hi, hi}, true}, {{0, 0, hi, hi}, true}, {{hi, hi, hi, hi}, false},
        {{-1, -1, 0, 0}, false},  {{lo, lo, 1, 1}, true},
    };
    for (const auto& c : cases) {
        for (bool fromBottom : {false, true}) {
            Point p = kUntouched;
            EXPECT_EQ(findColour(img, rgb(9, 9, 9), c.rect, fromBottom, 0, p), c.found)
                << c.rect.left << ',' << c.rect.top << ',' << c.rect.right << ',' << c.rect.bottom;
            if (c.found) {
                EXPECT_TRUE(p.x >= 0 && p.x < 10 && p.y >= 0 && p.y < 8);
            }
        }
    }
}

// ---- counting, binarising, cutting --------------------------------------------

TEST(Binarise, ToleranceSixtyFiveExample) {
    Image img(2, 1, rgb(0, 0, 0));
    img.setPixel(0, 0, rgb(60, 60, 60));
    img.setPixel(1, 0, rgb(66, 0, 0));
    const Binarised out = binarise(img, colours::black, colours::white, 65);
    EXPECT_TRUE(out.anyInk);
    EXPECT_EQ(out.image.pixel(0, 0), colours::black);
    EXPECT_EQ(out.image.pixel(1, 0), colours::white);
    EXPECT_EQ(out.image.bitsPerPixel(), 24);
    EXPECT_EQ(img.pixel(0, 0), rgb(60, 60, 60)) << "source unchanged";
    EXPECT_FALSE(binarise(Image(3, 3, rgb(200, 0, 0)), colours::black, colours::white, 65).anyInk);
}

TEST(CutRegion, CopiesInsideAndFillsOutsideBlack) {
    const Image src = noisyRegion(6, 5, 4);
    const Image cut = cutRegion(src, {4, 3, 7, 5});
    ASSERT_EQ(cut.size(), (Size{4, 3}));
    EXPECT_EQ(cut.pixel(0, 0), src.pixel(4, 3));
    EXPECT_EQ(cut.pixel(1, 1), src.pixel(5, 4));
    EXPECT_EQ(cut.pixel(2, 0), colours::black);
    EXPECT_EQ(cut.pixel(0, 2), colours::black);
    const Image left = cutRegion(src, {-2, -1, 0, 0});
    EXPECT_EQ(left.pixel(2, 1), src.pixel(0, 0));
    EXPECT_EQ(left.pixel(0, 0), colours::black);
}

TEST(CutRegion, EmptyOrAbsurdRectanglesGiveAnEmptyImage) {
    const Image src = noisyRegion(6, 5, 4);
    EXPECT_TRUE(cutRegion(src, {3, 3, 2, 4}).empty());
    EXPECT_TRUE(cutRegion(src, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}).empty());
    EXPECT_TRUE(cutRegion(src, {INT_MAX, 0, INT_MIN, 3}).empty());
    const Image far = cutRegion(src, {INT_MAX - 1, INT_MAX - 1, INT_MAX, INT_MAX});
    EXPECT_EQ(far, Image(2, 2));
}

// A picture cut anew into the memory of the previous one, of whatever size,
// and the in-place check that a picture is still what a cut would give.
TEST(CutRegion, CutIntoAReusedPictureAndTheInPlaceCheckAgreeWithTheCut) {
    const Image src = noisyRegion(6, 5, 4);
    const Rect rects[] = {{1, 1, 4, 3}, {4, 3, 7, 5}, {-2, -1, 0, 0}, {-3, 2, 8, 2},
                          {7, 6, 9, 8}, {0, 0, 5, 4}, {3, 3, 2, 4},   {2, -4, 2, 9}};
    Image reused(9, 2, rgb(1, 2, 3));
    for (const Rect& r : rects) {
        SCOPED_TRACE(::testing::Message()
                     << r.left << "," << r.top << "," << r.right << "," << r.bottom);
        cutRegionInto(src, r, reused);
        EXPECT_EQ(reused, cutRegion(src, r));
        EXPECT_TRUE(isCutOf(reused, src, r));
        if (reused.empty()) continue;
        Image changed = reused;
        const Point last{changed.width() - 1, changed.height() - 1};
        changed.setPixel(last.x, last.y, rgb(9, 9, 9));
        EXPECT_FALSE(isCutOf(changed, src, r));
        const bool overlaps = r.right >= 0 && r.bottom >= 0 && r.left < 6 && r.top < 5;
        if (overlaps) {
            EXPECT_FALSE(isCutOf(reused, src, r.translated(1, 0)));
        }
    }
    Image palettised = cutRegion(src, {1, 1, 2, 2});
    palettised.setBitsPerPixel(8);
    EXPECT_FALSE(isCutOf(palettised, src, {1, 1, 2, 2}));
}

}  // namespace
}  // namespace ardwyn
