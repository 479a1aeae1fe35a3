// The glyph library's layout, and that the checked-in table is exactly what
// the generator makes of the text-art sources.

#include "imaging/glyph_library.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/glyphgen/glyph_source.h"

namespace ardwyn {
namespace {

struct ExpectedGlyph {
    char character;
    int rows;
    int columns;
};

const std::vector<ExpectedGlyph> kStats = {
    {'7', 13, 9},  {'1', 12, 6},  {'0', 13, 8},  {'5', 13, 9},  {'3', 13, 8},  {'8', 13, 8},
    {'6', 13, 8},  {'2', 13, 9},  {'4', 13, 10}, {'9', 13, 8},  {'5', 13, 9},  {'1', 13, 7},
    {'1', 13, 7},  {'2', 13, 10}, {'6', 13, 10}, {'3', 13, 10}, {'5', 13, 10}, {'7', 13, 10},
    {'1', 13, 7},  {'9', 13, 10}, {'8', 13, 10}, {'0', 13, 10}, {'4', 13, 10}, {'7', 9, 7},
    {'5', 9, 7},   {'9', 9, 7},   {'1', 9, 6},   {'6', 9, 7},   {'3', 9, 7},   {'8', 9, 7},
    {'0', 9, 7},   {'4', 9, 8},   {'6', 9, 7},   {'4', 9, 7},   {'2', 9, 7},   {'7', 10, 8},
    {'0', 10, 8},  {'1', 10, 6},  {'1', 10, 6},  {'2', 10, 8},  {'9', 10, 8},  {'8', 10, 8},
    {'9', 10, 8},  {'4', 10, 8},  {'3', 10, 8},  {'9', 15, 13}, {'3', 15, 14}, {'1', 15, 9},
    {'4', 9, 9},   {'2', 15, 13}, {'8', 15, 14}, {'0', 15, 13}, {'4', 15, 14}, {'7', 15, 13},
    {'6', 15, 13}, {'5', 15, 13}, {'2', 11, 9},  {'5', 11, 9},  {'8', 10, 9},  {'0', 10, 9},
};

const std::vector<ExpectedGlyph> kArmies = {
    {'3', 9, 8}, {'2', 9, 8}, {'8', 9, 8}, {'6', 8, 6}, {'5', 9, 7},  {'5', 9, 7}, {'1', 9, 5},
    {'4', 9, 4}, {'6', 9, 9}, {'0', 9, 9}, {'5', 9, 7}, {'4', 9, 6},  {'1', 9, 4}, {'2', 9, 8},
    {'7', 9, 7}, {'8', 9, 8}, {'9', 9, 8}, {'4', 9, 6}, {'0', 9, 9},  {'3', 9, 8}, {'5', 9, 8},
    {'8', 9, 8}, {'9', 9, 8}, {'1', 9, 5}, {'3', 9, 7}, {'9', 9, 8},  {'2', 9, 6}, {'2', 9, 8},
    {'1', 9, 5}, {'3', 9, 6}, {'5', 9, 7}, {'8', 9, 8}, {'1', 13, 5}, {'2', 9, 8}, {'3', 9, 7},
    {'0', 9, 6}, {'2', 9, 8}, {'2', 9, 8}, {'3', 9, 6}, {'1', 9, 5},  {'5', 9, 7}, {'4', 7, 4},
    {'3', 9, 6}, {'2', 9, 6},
};

struct SectionLayout {
    std::int32_t fontId;
    std::size_t first;  // entry of the font id
    std::size_t last;   // entry of SECTION_END
    const std::vector<ExpectedGlyph>* glyphs;
    int rows;
    int inkRuns;
};

const SectionLayout kSections[] = {
    {FONT_STATS, 0, 3377, &kStats, 707, 950},
    {FONT_ARMIES, 3378, 4995, &kArmies, 397, 388},
};

TEST(GlyphLibrary, HasTheFixedSizeAndSectionBounds) {
    const auto lib = glyphLibrary();
    ASSERT_EQ(lib.size(), 4996u);
    for (const SectionLayout& s : kSections) {
        SCOPED_TRACE(s.fontId);
        EXPECT_EQ(lib[s.first], s.fontId);
        EXPECT_EQ(lib[s.first + 1], 80);
        EXPECT_EQ(lib[s.first + 2], 0);
        EXPECT_EQ(lib[s.last], SECTION_END);
    }
}

// Walks every glyph of both sections entry by entry, independently of the
// library's own index, and checks the encoding rules and the listed order.
TEST(GlyphLibrary, GlyphsFollowTheListedOrderSizesAndEncoding) {
    const auto lib = glyphLibrary();
    for (const SectionLayout& s : kSections) {
        SCOPED_TRACE(s.fontId);
        std::size_t pos = s.first + 3;
        int rows = 0, inkRuns = 0, glyphs = 0;
        for (const ExpectedGlyph& want : *s.glyphs) {
            SCOPED_TRACE(glyphs);
            int glyphRows = 0;
            while (lib[pos] >= 0) {
                int runs = 0, sum = 0;
                while (lib[pos] > 0) {
                    sum += lib[pos];
                    ++runs;
                    ++pos;
                }
                ASSERT_EQ(lib[pos], 0);  // every run is at least 1 until the row's 0
                ++pos;
                EXPECT_EQ(runs % 2, 1) << "a row runs paper, ink, ..., paper";
                EXPECT_EQ(sum, want.columns) << "row " << glyphRows;
                inkRuns += runs / 2;
                ++glyphRows;
            }
            EXPECT_EQ(glyphRows, want.rows);
            EXPECT_EQ(glyphCharacter(lib[pos]), want.character);
            rows += glyphRows;
            ++glyphs;
            ++pos;
        }
        EXPECT_EQ(pos, s.last);
        EXPECT_EQ(rows, s.rows);
        EXPECT_EQ(inkRuns, s.inkRuns);
        EXPECT_EQ(s.last - s.first + 1,
                  static_cast<std::size_t>(2 * inkRuns + 2 * rows + glyphs + 4));

        const GlyphSection* section = findGlyphSection(s.fontId);
        ASSERT_NE(section, nullptr);
        EXPECT_EQ(section->threshold, 80);
        ASSERT_EQ(section->glyphs.size(), s.glyphs->size());
        for (std::size_t i = 0; i < section->glyphs.size(); ++i) {
            EXPECT_EQ(section->glyphs[i].character, (*s.glyphs)[i].character);
            EXPECT_EQ(section->glyphs[i].rows, (*s.glyphs)[i].rows);
            EXPECT_EQ(section->glyphs[i].width, (*s.glyphs)[i].columns);
        }
    }
}

TEST(GlyphLibrary, ExampleGlyphsAreStoredRunForRun) {
    const std::vector<std::int32_t> seven = {1, 7, 1, 0, 1, 7, 1, 0, 7, 1, 1, 0, 6, 1, 2, 0, 5, 2,
                                             2, 0, 5, 1, 3, 0, 5, 1, 3, 0, 4, 1, 4, 0, 4, 1, 4, 0,
                                             4, 1, 4, 0, 3, 1, 5, 0, 3, 1, 5, 0, 3, 1, 5, 0, -7};
    std::vector<std::int32_t> one = {2, 1, 2, 0, 1, 2, 2, 0};
    for (int i = 0; i < 6; ++i) one.insert(one.end(), {2, 1, 2, 0});
    one.insert(one.end(), {1, 3, 1, 0, -1});

    const GlyphSection* stats = findGlyphSection(FONT_STATS);
    const GlyphSection* armies = findGlyphSection(FONT_ARMIES);
    ASSERT_NE(stats, nullptr);
    ASSERT_NE(armies, nullptr);
    const auto& first = stats->glyphs.front().runs;
    EXPECT_EQ(std::vector<std::int32_t>(first.begin(), first.end()), seven);
    const auto& armyOne = armies->glyphs[6].runs;
    EXPECT_EQ(std::vector<std::int32_t>(armyOne.begin(), armyOne.end()), one);
}

TEST(GlyphLibrary, CharacterCodesAndUnknownFonts) {
    EXPECT_EQ(glyphCharacter(-9999), '0');
    EXPECT_EQ(glyphCharacter(-1), '1');
    EXPECT_EQ(glyphCharacter(-9), '9');
    EXPECT_EQ(glyphCharacter(-45), '-');
    EXPECT_EQ(glyphCharacter(0), '.');
    EXPECT_EQ(glyphCharacter(-100000), '.');
    EXPECT_EQ(findGlyphSection(2002), nullptr);
    EXPECT_EQ(findGlyphSection(0), nullptr);
    EXPECT_EQ(findGlyphSection(SECTION_END), nullptr);
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The sources are the truth; the checked-in table must never drift from them.
TEST(GlyphLibrary, CheckedInTableIsTheGeneratorsOutput) {
    const std::string dir = std::string(ARDWYN_SOURCE_DIR) + "/resources/";
    std::vector<std::string> errors;
    std::vector<glyphgen::FontSource> fonts;
    for (const char* name : {"stats.txt", "armies.txt"}) {
        const std::string text = readFile(dir + "glyphs/" + name);
        ASSERT_FALSE(text.empty()) << name;
        fonts.push_back(glyphgen::parseFontSource(text, name, errors));
        glyphgen::validateFont(fonts.back(), errors);
    }
    for (const std::string& e : errors) ADD_FAILURE() << e;

    std::vector<std::int32_t> table;
    for (const auto& f : fonts) {
        const auto section = glyphgen::encodeSection(f);
        table.insert(table.end(), section.begin(), section.end());
    }
    const auto lib = glyphLibrary();
    EXPECT_EQ(table, std::vector<std::int32_t>(lib.begin(), lib.end()));
    EXPECT_EQ(glyphgen::renderLibrarySource(fonts), readFile(dir + "generated/glyph_library.cpp"))
        << "run the regenerate-glyphs target";
}

// The generator refuses pictures the reader could not read back as drawn.
TEST(GlyphLibrary, GeneratorRejectsBrokenPictures) {
    const struct {
        const char* art;
        const char* complaint;
    } cases[] = {
        {"glyph 1 2x3\n#..\n.#.\n", "side column 0 must be blank"},
        {"glyph 1 1x5\n.#.#.\n", "inner column 2 is blank"},
        {"glyph 1 2x3\n...\n.#.\n", "the top row must hold ink"},
        {"glyph 1 2x3\n.#.\n.#..\n", "every row must be 3 characters"},
        {"glyph 1 3x3\n.#.\n.#.\n", "has 2 rows, header says 3"},
        {"glyph 1 1x3\n.#.\n\nglyph 2 2x3\n.#.\n...\n", "same ink as an earlier '1'"},
        {"glyph 1 1x3\n.#.\n\nglyph 1 1x4\n.##.\n", "glyphs 2, expected 1"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> errors;
        const auto font = glyphgen::parseFontSource(
            std::string("font 9\nthreshold 80\nexpect glyphs 1 rows 1 inkruns 1\n") + c.art, "case",
            errors);
        glyphgen::validateFont(font, errors);
        bool found = false;
        for (const std::string& e : errors)
            found = found || e.find(c.complaint) != std::string::npos;
        EXPECT_TRUE(found) << "expected: " << c.complaint;
    }
}

}  // namespace
}  // namespace ardwyn
