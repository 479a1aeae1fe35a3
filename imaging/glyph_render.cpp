#include "imaging/glyph_render.h"

#include <algorithm>
#include <array>
#include <string>

#include "imaging/glyph_library.h"

namespace ardwyn {

namespace {

// Complete-looking glyphs, narrow where the font offers a choice, so that
// army counts of up to three digits fit their 21-pixel label.
constexpr std::array<int, 10> kArmiesDigits = {35, 6, 26, 29, 17, 5, 3, 14, 2, 16};
constexpr std::array<int, 10> kStatsDigits = {2, 12, 7, 4, 8, 3, 6, 0, 5, 9};

// How the army counts' digits are drawn. The library's army glyphs are
// binarised captures with strokes missing (its 0 reads to a person as a C);
// the page draws each digit whole instead: its canonical glyph with the gaps
// closed, the same size, so that the reader, which scores ink overlap,
// still reads it as that digit. '#' is ink, '.' paper.
struct DigitArt {
    int rows;
    int columns;
    const char* art;
};

constexpr std::array<DigitArt, 10> kArmiesArt = {{
    {9, 6,
     "..##.."
     ".#..#."
     ".#..#."
     ".#..#."
     ".#..#."
     ".#..#."
     ".#..#."
     ".#..#."
     "..##.."},
    {9, 5,
     "..#.."
     ".##.."
     "..#.."
     "..#.."
     "..#.."
     "..#.."
     "..#.."
     "..#.."
     ".###."},
    {9, 6,
     ".###.."
     "....#."
     "....#."
     "....#."
     "...#.."
     "..#..."
     "..#..."
     ".#...."
     ".####."},
    {9, 6,
     ".###.."
     "....#."
     "....#."
     "..##.."
     "....#."
     "....#."
     "....#."
     "....#."
     ".###.."},
    {9, 6,
     "....#."
     "...##."
     "..#.#."
     ".#..#."
     ".####."
     "....#."
     "....#."
     "....#."
     "....#."},
    {9, 7,
     ".#####."
     ".#....."
     ".#....."
     ".#....."
     ".####.."
     ".....#."
     ".....#."
     ".....#."
     ".####.."},
    {8, 6,
     "..##.."
     ".#...."
     ".#...."
     ".###.."
     ".#..#."
     ".#..#."
     ".#..#."
     "..##.."},
    {9, 7,
     ".#####."
     ".....#."
     "....#.."
     "....#.."
     "...#..."
     "...#..."
     "...#..."
     "..#...."
     "..#...."},
    {9, 8,
     "..####.."
     ".#....#."
     ".#....#."
     ".#....#."
     "..####.."
     ".#....#."
     ".#....#."
     ".#....#."
     "..####.."},
    {9, 8,
     "..####.."
     ".#....#."
     ".#....#."
     ".#....#."
     "..#####."
     "......#."
     "......#."
     ".....#.."
     ".####..."},
}};

const GlyphView* glyphAt(int fontId, int index) {
    const GlyphSection* section = findGlyphSection(fontId);
    if (section == nullptr || index < 0 || index >= static_cast<int>(section->glyphs.size()))
        return nullptr;
    return &section->glyphs[static_cast<std::size_t>(index)];
}

void paintGlyph(Image& target, Point topLeft, const GlyphView& glyph, Colour ink, Colour paper) {
    std::int32_t x = topLeft.x;
    std::int32_t y = topLeft.y;
    bool isInk = false;
    for (std::int32_t run : glyph.runs) {
        if (run < 0) break;
        if (run == 0) {
            x = topLeft.x;
            ++y;
            isInk = false;
            continue;
        }
        for (std::int32_t i = 0; i < run; ++i)
            target.setPixelClipped(x + i, y, isInk ? ink : paper);
        x += run;
        isInk = !isInk;
    }
}

std::string digitsOf(int value) {
    return value < 0 ? std::string() : std::to_string(value);
}

}  // namespace

Image glyphPicture(int fontId, int index, Colour ink, Colour paper) {
    const GlyphView* glyph = glyphAt(fontId, index);
    if (glyph == nullptr) return Image();
    Image picture(glyph->width, glyph->rows, paper);
    paintGlyph(picture, {0, 0}, *glyph, ink, paper);
    return picture;
}

int canonicalGlyphIndex(int fontId, int digit) {
    if (digit < 0 || digit > 9) return -1;
    const auto d = static_cast<std::size_t>(digit);
    if (fontId == FONT_ARMIES) return kArmiesDigits[d];
    if (fontId == FONT_STATS) return kStatsDigits[d];
    return -1;
}

std::int32_t numberWidth(int value, int fontId) {
    std::int32_t width = 0;
    for (char c : digitsOf(value)) {
        const GlyphView* glyph = glyphAt(fontId, canonicalGlyphIndex(fontId, c - '0'));
        if (glyph == nullptr) return 0;
        width += width == 0 ? glyph->width : glyph->width - 1;
    }
    return width;
}

std::int32_t numberHeight(int value, int fontId) {
    std::int32_t height = 0;
    for (char c : digitsOf(value)) {
        const GlyphView* glyph = glyphAt(fontId, canonicalGlyphIndex(fontId, c - '0'));
        if (glyph == nullptr) return 0;
        height = std::max(height, glyph->rows);
    }
    return height;
}

Image digitPicture(int fontId, int digit, Colour ink, Colour paper) {
    const GlyphView* glyph = glyphAt(fontId, canonicalGlyphIndex(fontId, digit));
    if (glyph == nullptr) return Image();
    if (fontId != FONT_ARMIES)
        return glyphPicture(fontId, canonicalGlyphIndex(fontId, digit), ink, paper);
    const DigitArt& art = kArmiesArt[static_cast<std::size_t>(digit)];
    Image picture(art.columns, art.rows, paper);
    for (int y = 0; y < art.rows; ++y) {
        for (int x = 0; x < art.columns; ++x) {
            if (art.art[y * art.columns + x] == '#') picture.setPixel(x, y, ink);
        }
    }
    return picture;
}

void drawNumber(Image& target, Point topLeft, int value, int fontId, Colour ink, Colour paper) {
    if (numberWidth(value, fontId) == 0) return;
    Point at = topLeft;
    for (char c : digitsOf(value)) {
        const GlyphView* glyph = glyphAt(fontId, canonicalGlyphIndex(fontId, c - '0'));
        if (fontId == FONT_ARMIES) {
            const Image picture = digitPicture(fontId, c - '0', ink, paper);
            for (int y = 0; y < picture.height(); ++y) {
                for (int x = 0; x < picture.width(); ++x)
                    target.setPixelClipped(at.x + x, at.y + y, picture.pixel(x, y));
            }
        } else {
            paintGlyph(target, at, *glyph, ink, paper);
        }
        at.x += glyph->width - 1;  // neighbours share one blank column
    }
}

}  // namespace ardwyn
