#include "tools/templategen/pixel_font.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

namespace ardwyn::templategen {

namespace {

using Glyph = std::vector<std::string_view>;

struct Font {
    int height;
    int spaceWidth;
    std::map<char, Glyph> glyphs;
};

const Font& smallFont() {
    static const Font font{
        9,
        2,
        {
            {'A',
             {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#", ".....", "....."}},
            {'G',
             {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".###.", ".....", "....."}},
            {'N',
             {"#...#", "##..#", "#.#.#", "#.#.#", "#..##", "#...#", "#...#", ".....", "....."}},
            {'P',
             {"####.", "#...#", "#...#", "####.", "#....", "#....", "#....", ".....", "....."}},
            {'S',
             {".####", "#....", "#....", ".###.", "....#", "....#", "####.", ".....", "....."}},
            {'Y',
             {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#..", ".....", "....."}},
            {'a', {"....", "....", ".###", "...#", ".###", "#..#", ".###", "....", "...."}},
            {'e', {"....", "....", ".##.", "#..#", "####", "#...", ".###", "....", "...."}},
            {'g', {"....", "....", ".###", "#..#", "#..#", "#..#", ".###", "...#", "###."}},
            {'i', {"#", ".", "#", "#", "#", "#", "#", ".", "."}},
            {'l', {"#", "#", "#", "#", "#", "#", "#", ".", "."}},
            {'m',
             {".....", ".....", "####.", "#.#.#", "#.#.#", "#.#.#", "#.#.#", ".....", "....."}},
            {'n', {"....", "....", "###.", "#..#", "#..#", "#..#", "#..#", "....", "...."}},
            {'o', {"....", "....", ".##.", "#..#", "#..#", "#..#", ".##.", "....", "...."}},
            {'r', {"...", "...", "#.#", "##.", "#..", "#..", "#..", "...", "..."}},
            {'s', {"....", "....", ".###", "#...", ".##.", "...#", "###.", "....", "...."}},
            {'t', {"...", ".#.", "###", ".#.", ".#.", ".#.", "..#", "...", "..."}},
            {'y', {"....", "....", "#..#", "#..#", "#..#", "#..#", ".###", "...#", "###."}},
        }};
    return font;
}

const Font& heavyCapitals() {
    static const Font font{11,
                           4,
                           {
                               {'A',
                                {"..###..", ".#####.", "##...##", "##...##", "##...##", "#######",
                                 "#######", "##...##", "##...##", "##...##", "##...##"}},
                               {'L',
                                {"##....", "##....", "##....", "##....", "##....", "##....",
                                 "##....", "##....", "##....", "######", "######"}},
                               {'P',
                                {"######.", "#######", "##...##", "##...##", "#######", "######.",
                                 "##.....", "##.....", "##.....", "##.....", "##....."}},
                               {'Y',
                                {"##...##", "##...##", ".##.##.", ".##.##.", "..###..", "..###..",
                                 "..###..", "..###..", "..###..", "..###..", "..###.."}},
                           }};
    return font;
}

const Font& fontOf(FontFace face) {
    return face == FontFace::Small ? smallFont() : heavyCapitals();
}

const Glyph& glyphOf(const Font& font, char c) {
    const auto it = font.glyphs.find(c);
    if (it == font.glyphs.end()) {
        std::fprintf(stderr, "templategen: the font has no glyph for '%c'\n", c);
        std::abort();
    }
    return it->second;
}

// Calls plot(x, y) for every ink pixel of the text placed at (x, y).
template <typename Plot>
void forEachInkPixel(FontFace face, int x, int y, std::string_view text, int emboldening,
                     Plot plot) {
    const Font& font = fontOf(face);
    int pen = x;
    for (const char c : text) {
        if (c == ' ') {
            pen += font.spaceWidth + 1;
            continue;
        }
        const Glyph& glyph = glyphOf(font, c);
        for (int row = 0; row < static_cast<int>(glyph.size()); ++row) {
            for (int col = 0; col < static_cast<int>(glyph[row].size()); ++col) {
                if (glyph[row][col] != '#') continue;
                for (int b = 0; b <= emboldening; ++b) plot(pen + col + b, y + row);
            }
        }
        pen += static_cast<int>(glyph[0].size()) + emboldening + 1;
    }
}

}  // namespace

int textWidth(FontFace face, std::string_view text, int emboldening) {
    const Font& font = fontOf(face);
    int width = 0;
    for (const char c : text) {
        width += (c == ' ' ? font.spaceWidth
                           : static_cast<int>(glyphOf(font, c)[0].size()) + emboldening) +
                 1;
    }
    return text.empty() ? 0 : width - 1;
}

int textHeight(FontFace face) {
    return fontOf(face).height;
}

void drawText(Image& image, FontFace face, int x, int y, std::string_view text, Colour ink,
              int emboldening) {
    forEachInkPixel(face, x, y, text, emboldening,
                    [&](int px, int py) { image.setPixelClipped(px, py, ink); });
}

void drawOutlinedText(Image& image, FontFace face, int x, int y, std::string_view text, Colour ink,
                      Colour outline) {
    forEachInkPixel(face, x, y, text, 0, [&](int px, int py) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) image.setPixelClipped(px + dx, py + dy, outline);
        }
    });
    drawText(image, face, x, y, text, ink);
}

}  // namespace ardwyn::templategen
