// Reading numbers: glyph cutting, trimming, matching and folding, over a
// capture that is just an Image.

#include "imaging/text_recog.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "imaging/glyph_library.h"
#include "imaging/glyph_render.h"
#include "imaging/primitives.h"

namespace ardwyn {
namespace {

class StillCapture : public CropSource {
  public:
    Image image;
    Image cropCapture(WindowId, const Rect& rect) const override { return cutRegion(image, rect); }
};

struct Reader {
    int fontId;
    Colour ink;
    Colour paper;
    int tolerance;
};
const Reader kArmyReader{FONT_ARMIES, colours::black, colours::white, 65};
const Reader kScoreReader{FONT_STATS, Colour::fromPacked(0xFFFBF5), colours::black, 25};

class TextRecogTest : public ::testing::Test {
  protected:
    std::string read(const Reader& r, const Rect& rect, bool trim = true, int gap = 1) {
        recog.prepare(7, 300, 500, r.fontId);
        return recog.readText(rect, r.ink, r.paper, r.tolerance, gap, trim);
    }
    std::string readAll(const Reader& r, bool trim = true, int gap = 1) {
        return read(r, Rect{0, 0, source.image.width() - 1, source.image.height() - 1}, trim, gap);
    }
    // Copies the ink of a glyph picture only, leaving what is below it.
    void stampInk(const Reader& r, int index, Point at) {
        const Image g = glyphPicture(r.fontId, index, r.ink, r.paper);
        for (int y = 0; y < g.height(); ++y)
            for (int x = 0; x < g.width(); ++x)
                if (g.pixel(x, y) == r.ink) source.image.setPixelClipped(at.x + x, at.y + y, r.ink);
    }

    StillCapture source;
    TextRecog recog{source};
};

// Every stored picture, alone on paper, reads back as its own character.
TEST_F(TextRecogTest, EveryGlyphReadsBackAsItsOwnCharacter) {
    for (const Reader& r : {kArmyReader, kScoreReader}) {
        const GlyphSection* section = findGlyphSection(r.fontId);
        ASSERT_NE(section, nullptr);
        for (std::size_t i = 0; i < section->glyphs.size(); ++i) {
            SCOPED_TRACE(::testing::Message() << "font " << r.fontId << " glyph " << i);
            const Image g = glyphPicture(r.fontId, static_cast<int>(i), r.ink, r.paper);
            source.image = Image(g.width() + 6, g.height() + 4, r.paper);
            stampInk(r, static_cast<int>(i), {3, 2});
            EXPECT_EQ(readAll(r), std::string(1, section->glyphs[i].character));
            // Untrimmed, the rectangle must start at the glyph's top row.
            EXPECT_EQ(read(r, Rect{0, 2, g.width() + 5, g.height() + 3}, false),
                      std::string(1, section->glyphs[i].character));
        }
    }
}

// Anti-aliased pixels: the army reader's tolerance turns dark grey into ink
// and leaves light grey as paper.
TEST_F(TextRecogTest, ReaderToleranceDecidesWhatIsInk) {
    source.image = Image(21, 14, colours::white);
    drawNumber(source.image, {2, 1}, 7, FONT_ARMIES, Colour::fromRgb(60, 60, 60), colours::white);
    EXPECT_EQ(readAll(kArmyReader), "7");
    source.image = Image(21, 14, colours::white);
    drawNumber(source.image, {2, 1}, 7, FONT_ARMIES, Colour::fromRgb(66, 0, 0), colours::white);
    EXPECT_EQ(readAll(kArmyReader), "");
}

// drawNumber writes army counts into the 21x14 label rectangle so that the
// army reader reads them back; only 3-digit counts made of 8s and 9s are too
// wide for it.
TEST_F(TextRecogTest, ArmyCountsDrawnInTheirLabelReadBack) {
    const std::set<int> tooWide = {888, 889, 898, 899, 988, 989, 998, 999};
    for (int value = 0; value < 1000; ++value) {
        const int width = numberWidth(value, FONT_ARMIES);
        ASSERT_EQ(width <= 21, tooWide.count(value) == 0) << value << " is " << width << " wide";
        ASSERT_LE(numberHeight(value, FONT_ARMIES), 13);
        if (width > 21) continue;
        source.image = Image(21, 14, colours::white);
        drawNumber(source.image, {(21 - width) / 2, 2}, value, FONT_ARMIES, colours::black,
                   colours::white);
        const std::string text = readAll(kArmyReader);
        ASSERT_EQ(TextRecog::textToNumber(text), value) << "text '" << text << "'";
    }
}

// The page draws each army digit whole: the library's glyph (a binarised
// capture with strokes missing) with its gaps closed, at the glyph's size.
// A 0 closed on both sides no longer reads to a person as a C.
TEST(ArmyDigits, DrawnWholeOverTheirGlyph) {
    for (int digit = 0; digit <= 9; ++digit) {
        SCOPED_TRACE(digit);
        const Image glyph = glyphPicture(FONT_ARMIES, canonicalGlyphIndex(FONT_ARMIES, digit),
                                         colours::black, colours::white);
        const Image drawn = digitPicture(FONT_ARMIES, digit, colours::black, colours::white);
        ASSERT_EQ(drawn.width(), glyph.width());
        ASSERT_EQ(drawn.height(), glyph.height());
        for (int y = 0; y < glyph.height(); ++y) {
            for (int x = 0; x < glyph.width(); ++x) {
                if (glyph.pixel(x, y) == colours::black) {
                    EXPECT_EQ(drawn.pixel(x, y), colours::black);
                }
            }
            // No row of a digit is left without ink.
            int ink = 0;
            for (int x = 0; x < drawn.width(); ++x) ink += drawn.pixel(x, y) == colours::black;
            EXPECT_GT(ink, 0) << "row " << y;
        }
    }
    const Image zero = digitPicture(FONT_ARMIES, 0, colours::black, colours::white);
    for (int y = 1; y + 1 < zero.height(); ++y) {
        EXPECT_EQ(zero.pixel(1, y), colours::black) << y;
        EXPECT_EQ(zero.pixel(zero.width() - 2, y), colours::black) << y;
    }
    EXPECT_TRUE(digitPicture(FONT_ARMIES, 10, colours::black, colours::white).empty());
    EXPECT_TRUE(digitPicture(1234, 0, colours::black, colours::white).empty());
}

TEST_F(TextRecogTest, ScoresDrawnInTheScoreRegionReadBack) {
    for (int value : {0, 5, 42, 100, 1234, 56789, 99999}) {
        source.image = Image(120, 50, colours::black);
        drawNumber(source.image, {20, 14}, value, FONT_STATS, kScoreReader.ink, colours::black);
        // The score region is 88 x 30 pixels.
        EXPECT_EQ(TextRecog::textToNumber(read(kScoreReader, Rect{15, 10, 102, 39})), value);
    }
}

TEST_F(TextRecogTest, DrawingHelpersRejectWhatTheyCannotDraw) {
    EXPECT_TRUE(glyphPicture(FONT_ARMIES, 44, colours::black, colours::white).empty());
    EXPECT_TRUE(glyphPicture(FONT_ARMIES, -1, colours::black, colours::white).empty());
    EXPECT_TRUE(glyphPicture(1234, 0, colours::black, colours::white).empty());
    EXPECT_EQ(numberWidth(-5, FONT_ARMIES), 0);
    EXPECT_EQ(numberWidth(5, 1234), 0);
    source.image = Image(21, 14, colours::white);
    const Image before = source.image;
    drawNumber(source.image, {0, 0}, -5, FONT_ARMIES, colours::black, colours::white);
    drawNumber(source.image, {0, 0}, 5, 1234, colours::black, colours::white);
    EXPECT_EQ(source.image, before);
    // Clipped at the image's edges without touching memory outside it.
    drawNumber(source.image, {-4, 10}, 123, FONT_ARMIES, colours::black, colours::white);
}

// The 6 of FONT_ARMIES (index 3) and its 2 (index 26), each 9 rows or fewer.
constexpr int kSix = 3;
constexpr int kTwo = 26;

TEST_F(TextRecogTest, CuttingAtBlankColumns) {
    const int w6 = glyphPicture(FONT_ARMIES, kSix, colours::black, colours::white).width();

    // One blank column between the digits: two glyphs.
    source.image = Image(30, 14, colours::white);
    stampInk(kArmyReader, kSix, {2, 2});
    stampInk(kArmyReader, kTwo, {2 + w6 - 1, 2});
    EXPECT_EQ(readAll(kArmyReader), "62");

    // Ink touching: one glyph, scored as one picture (and matching nothing).
    source.image = Image(30, 14, colours::white);
    stampInk(kArmyReader, kSix, {2, 2});
    stampInk(kArmyReader, kTwo, {2 + w6 - 2, 2});
    EXPECT_EQ(readAll(kArmyReader).size(), 1u);

    // A digit touching the left edge is skipped.
    source.image = Image(30, 14, colours::white);
    stampInk(kArmyReader, kSix, {-1, 2});
    stampInk(kArmyReader, kTwo, {10, 2});
    EXPECT_EQ(readAll(kArmyReader), "2");

    // A digit touching the right edge is not read and ends the text.
    source.image = Image(30, 14, colours::white);
    stampInk(kArmyReader, kTwo, {2, 2});
    stampInk(kArmyReader, kSix, {30 - w6 + 1, 2});
    EXPECT_EQ(readAll(kArmyReader), "2");
}

TEST_F(TextRecogTest, EmptyRectangleReadsAsNothing) {
    source.image = Image(21, 14, colours::white);
    EXPECT_EQ(readAll(kArmyReader), "");
    EXPECT_EQ(TextRecog::textToNumber(readAll(kArmyReader)), 0);
    EXPECT_EQ(read(kArmyReader, Rect{5, 5, 4, 10}), "");  // right before left
    EXPECT_EQ(read(kArmyReader, Rect{INT32_MIN, 0, INT32_MAX, -1}), "");
}

TEST_F(TextRecogTest, TrimNeverIncludesTheLastRow) {
    // A bar of ink under the 2, inside its columns, on the rectangle's last row.
    const Image two = glyphPicture(FONT_ARMIES, kTwo, colours::black, colours::white);
    source.image = Image(20, two.height() + 1, colours::white);
    stampInk(kArmyReader, kTwo, {3, 0});
    for (int x = 4; x < 3 + two.width() - 1; ++x)
        source.image.setPixel(x, two.height(), colours::black);
    EXPECT_EQ(readAll(kArmyReader, true), "2");
    EXPECT_EQ(readAll(kArmyReader, false), ".");  // untrimmed, the bar spoils the match
}

// Mend: ink only in the last row used to put the glyph's rows at -1.
TEST_F(TextRecogTest, InkOnlyInTheLastRowIsAnUnreadableGlyph) {
    source.image = Image(12, 6, colours::black);
    for (int x = 3; x < 7; ++x) source.image.setPixel(x, 5, kScoreReader.ink);
    EXPECT_EQ(readAll(kScoreReader), ".");
    EXPECT_EQ(TextRecog::textToNumber(readAll(kScoreReader)), 0);
    source.image = Image(12, 1, colours::black);  // a single row is all last row
    source.image.setPixel(4, 0, kScoreReader.ink);
    EXPECT_EQ(readAll(kScoreReader), ".");
}

// Mend: a font without a section reads every glyph as no match.
TEST_F(TextRecogTest, UnknownFontReadsAsNoMatch) {
    source.image = Image(21, 14, colours::white);
    drawNumber(source.image, {2, 2}, 42, FONT_ARMIES, colours::black, colours::white);
    for (int font : {0, 3, 80, 2000, 2002, -1}) {
        EXPECT_EQ(read(Reader{font, colours::black, colours::white, 65}, Rect{0, 0, 20, 13}), "..")
            << font;
    }
}

// Mend: a gap below 1 restarted the search inside the glyph just read.
TEST_F(TextRecogTest, GapBelowOneStillEnds) {
    source.image = Image(21, 14, colours::white);
    drawNumber(source.image, {2, 2}, 42, FONT_ARMIES, colours::black, colours::white);
    for (int gap : {1, 0, -5, INT_MIN}) EXPECT_EQ(readAll(kArmyReader, true, gap), "42") << gap;
    EXPECT_EQ(readAll(kArmyReader, true, INT_MAX), "4");
}

TEST(TextToNumber, FoldsTheDigits) {
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"", 0},
        {"..", 0},
        {"42", 42},
        {"1.3", 13},
        {"-12", -12},
        {".7", 7},
        {"-", 0},
        {"1-2", 12},
        {"2147483647", INT32_MAX},
        // Mend: saturation instead of signed overflow.
        {"2147483648", INT32_MAX},
        {"99999999999999999999", INT32_MAX},
        {"-99999999999", -INT32_MAX},
    };
    for (const auto& c : cases) EXPECT_EQ(TextRecog::textToNumber(c.text), c.value) << c.text;
}

// Pixel definition of the score, to check the run-list walk against.
int referenceScore(const Image& a, const Image& b, Colour paper) {
    long overlap = 0, inkA = 0, inkB = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) inkA += a.pixel(x, y) != paper;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            const bool ink = b.pixel(x, y) != paper;
            inkB += ink;
            overlap += ink && a.contains(x, y) && a.pixel(x, y) != paper;
        }
    const long most = std::max(inkA, inkB);
    return most == 0 ? 0 : static_cast<int>(static_cast<double>(overlap) / most * 100.0);
}

TEST(GlyphScore, RunListWalkEqualsThePixelDefinition) {
    std::mt19937 rng(12345);
    const Colour paper = colours::white;
    auto randomPicture = [&] {
        Image p(std::uniform_int_distribution<int>(3, 9)(rng),
                std::uniform_int_distribution<int>(1, 8)(rng), paper);
        std::bernoulli_distribution ink(0.4);
        for (int y = 0; y < p.height(); ++y)
            for (int x = 1; x < p.width() - 1; ++x)
                if (ink(rng)) p.setPixel(x, y, colours::black);
        return p;
    };
    for (int i = 0; i < 3000; ++i) {
        const Image a = randomPicture();
        const Image b = randomPicture();
        const auto ra = encodeRunList(a, paper);
        const auto rb = encodeRunList(b, paper);
        ASSERT_EQ(scoreRunLists(ra, rb), referenceScore(a, b, paper)) << i;
        ASSERT_EQ(scoreRunLists(rb, ra), referenceScore(a, b, paper)) << i;
    }
}

// Row masks give the run walk's score for any lists whose rows fit in 64
// columns: rows of unequal width and count, empty rows, a last row without
// its 0, lists closed by the end of the span. Wider rows are refused.
TEST(GlyphScore, RowMasksScoreAsTheRunWalk) {
    struct Case {
        const char* name;
        std::vector<std::int32_t> a, b;
    };
    const Case cases[] = {
        {"ink to column 64", {1, 62, 1, 0, -1}, {63, 1, 0, -1}},
        {"rows of unequal width", {1, 3, 1, 0, 2, 9, 1, 0, -1}, {2, 2, 0, 1, 1, 1, 1, 1, 0, -1}},
        {"more rows on one side", {1, 2, 1, 0, -1}, {1, 2, 1, 0, 1, 3, 0, 2, 1, 0, -5}},
        {"empty rows", {0, 1, 2, 1, 0, 0, -1}, {1, 2, 1, 0, 1, 2, 1, 0, 0, -1}},
        {"last row unclosed", {1, 4, 1, 0, 2, 2, -1}, {1, 4, 1, 0, 1, 3, 2}},
        {"no ink", {3, 0, -1}, {2, 0, -1}},
    };
    for (const Case& c : cases) {
        const InkRows a = inkRows(c.a), b = inkRows(c.b);
        ASSERT_TRUE(a.fits && b.fits) << c.name;
        EXPECT_EQ(scoreInkRows(a, b), scoreRunLists(c.a, c.b)) << c.name;
        EXPECT_EQ(scoreInkRows(b, a), scoreRunLists(c.b, c.a)) << c.name;
    }
    EXPECT_FALSE(inkRows(std::vector<std::int32_t>{1, 63, 1, 0, -1}).fits);
    EXPECT_FALSE(inkRows(std::vector<std::int32_t>{1, 1, 0, 65, 0, -1}).fits);

    // Random lists up to 70 columns wide.
    std::mt19937 rng(4242);
    auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    auto randomList = [&](int& widest) {
        std::vector<std::int32_t> list;
        widest = 0;
        for (int rows = uniform(0, 6); rows > 0; --rows) {
            int width = 0;
            for (int runs = uniform(0, 7); runs > 0; --runs)
                width += list.emplace_back(uniform(1, 20));
            widest = std::max(widest, width);
            list.push_back(0);
        }
        if (uniform(0, 3) > 0) list.push_back(-1);
        return list;
    };
    for (int i = 0; i < 3000; ++i) {
        int widestA = 0, widestB = 0;
        const auto a = randomList(widestA), b = randomList(widestB);
        const InkRows ra = inkRows(a), rb = inkRows(b);
        ASSERT_EQ(ra.fits, widestA <= 64) << i;
        if (ra.fits && rb.fits) {
            ASSERT_EQ(scoreInkRows(ra, rb), scoreRunLists(a, b)) << i;
        }
    }
}

// The matcher skips glyphs by their ink counts; its answer must be the one
// of scoring every glyph in table order. Noisy copies of the stored pictures
// land all around the threshold.
TEST(GlyphScore, MatcherAgreesWithScoringEveryGlyph) {
    std::mt19937 rng(777);
    for (int font : {FONT_STATS, FONT_ARMIES}) {
        const GlyphSection* section = findGlyphSection(font);
        ASSERT_NE(section, nullptr);
        for (int round = 0; round < 20; ++round) {
            for (std::size_t i = 0; i < section->glyphs.size(); ++i) {
                Image picture =
                    glyphPicture(font, static_cast<int>(i), colours::black, colours::white);
                const int flips = std::uniform_int_distribution<int>(0, 8)(rng);
                for (int f = 0; f < flips; ++f) {
                    const int x = std::uniform_int_distribution<int>(1, picture.width() - 2)(rng);
                    const int y = std::uniform_int_distribution<int>(0, picture.height() - 1)(rng);
                    picture.setPixel(
                        x, y,
                        picture.pixel(x, y) == colours::white ? colours::black : colours::white);
                }
                const auto candidate = encodeRunList(picture, colours::white);
                char expected = '.';
                int best = 0;
                for (const GlyphView& g : section->glyphs) {
                    const int score = scoreRunLists(candidate, g.runs);
                    if (score >= section->threshold && score > best) {
                        best = score;
                        expected = g.character;
                    }
                }
                ASSERT_EQ(matchRunList(candidate, section->glyphs, section->threshold), expected)
                    << "font " << font << " glyph " << i;
                ASSERT_EQ(matchRunList(candidate, section->area, section->threshold), expected);
            }
        }
    }
}

TEST(GlyphScore, StrayInkLowersTheScore) {
    // The first stored 7 (26 ink pixels) with 4 and with 7 stray pixels.
    const Image seven = glyphPicture(FONT_STATS, 0, colours::black, colours::white);
    const GlyphSection* stats = findGlyphSection(FONT_STATS);
    ASSERT_NE(stats, nullptr);
    const auto stored = stats->glyphs[0].runs;
    Image noisy = seven;
    const Point strays[] = {{1, 4}, {1, 5}, {1, 6}, {1, 7}, {1, 8}, {1, 9}, {1, 10}};
    for (int i = 0; i < 7; ++i) {
        noisy.setPixel(strays[i].x, strays[i].y, colours::black);
        if (i == 3) {
            EXPECT_EQ(scoreRunLists(encodeRunList(noisy, colours::white), stored), 86);
        }
    }
    EXPECT_EQ(scoreRunLists(encodeRunList(noisy, colours::white), stored), 78);
    EXPECT_EQ(scoreRunLists(encodeRunList(seven, colours::white), stored), 100);
}

TEST(GlyphScore, ThresholdIsInclusive) {
    // Stored: one row of 5 ink ('2') and one of 24 ink ('3').
    const std::vector<std::int32_t> five = {1, 5, 1, 0, -2, SECTION_END};
    const std::vector<std::int32_t> twentyFour = {1, 24, 1, 0, -3, SECTION_END};
    const std::vector<std::int32_t> fourOfFive = {1, 4, 2, 0, -1};
    const std::vector<std::int32_t> nineteenOfTwentyFour = {1, 19, 6, 0, -1};
    EXPECT_EQ(scoreRunLists(fourOfFive, five), 80);
    EXPECT_EQ(matchRunList(fourOfFive, five, 80), '2');
    EXPECT_EQ(scoreRunLists(nineteenOfTwentyFour, twentyFour), 79);
    EXPECT_EQ(matchRunList(nineteenOfTwentyFour, twentyFour, 80), '.');
}

TEST(GlyphScore, EarlierGlyphWinsATie) {
    // Ink in columns 1-2 ('1') and 3-4 ('2'); the candidate inks 1-4: 50 each.
    const std::vector<std::int32_t> left = {1, 2, 3, 0, -1};
    const std::vector<std::int32_t> right = {3, 2, 1, 0, -2};
    const std::vector<std::int32_t> candidate = {1, 4, 1, 0, -1};
    std::vector<std::int32_t> section = left;
    section.insert(section.end(), right.begin(), right.end());
    EXPECT_EQ(matchRunList(candidate, section, 50), '1');
    section = right;
    section.insert(section.end(), left.begin(), left.end());
    EXPECT_EQ(matchRunList(candidate, section, 50), '2');
    EXPECT_EQ(matchRunList(candidate, section, 51), '.');
}

TEST_F(TextRecogTest, ClassifyRefusesPicturesNotCutLikeAGlyph) {
    recog.prepare(7, 0, 0, FONT_ARMIES);
    Image picture = glyphPicture(FONT_ARMIES, 6, colours::black, colours::white);
    EXPECT_EQ(recog.classifyGlyph(picture, colours::white), '1');
    picture.setPixel(0, 0, colours::black);  // a row starting with ink
    EXPECT_EQ(recog.classifyGlyph(picture, colours::white), '.');
    EXPECT_EQ(recog.classifyGlyph(Image(), colours::white), '.');
    EXPECT_TRUE(encodeRunList(picture, colours::white).empty());
}

}  // namespace
}  // namespace ardwyn
