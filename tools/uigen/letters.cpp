#include "tools/uigen/letters.h"

#include <array>

namespace ardwyn::uigen {

namespace {

struct Letter {
    char c;
    std::array<const char*, 7> rows;
};

// clang-format off
constexpr Letter kLetters[] = {
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'I', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "#####"}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'N', {"#...#", "##..#", "#.#.#", "#.#.#", "#..##", "#...#", "#...#"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"}},
    {'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
    {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
};
// clang-format on

const Letter* find(char c) {
    for (const Letter& l : kLetters) {
        if (l.c == c) return &l;
    }
    return nullptr;
}

int cells(char c) {
    return c == ' ' ? 3 : 5;
}

}  // namespace

int lettersWidth(std::string_view text, int scale) {
    int width = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        width += cells(text[i]) * scale;
        if (i + 1 < text.size()) width += scale;
    }
    return width;
}

void drawLetters(Image& image, int x, int y, std::string_view text, int scale, Colour ink) {
    for (const char c : text) {
        if (const Letter* l = find(c)) {
            for (int row = 0; row < kLetterRows; ++row) {
                for (int col = 0; col < 5; ++col) {
                    if (l->rows[static_cast<std::size_t>(row)][col] != '#') continue;
                    for (int dy = 0; dy < scale; ++dy) {
                        for (int dx = 0; dx < scale; ++dx) {
                            image.setPixelClipped(x + col * scale + dx, y + row * scale + dy, ink);
                        }
                    }
                }
            }
        }
        x += (cells(c) + 1) * scale;
    }
}

}  // namespace ardwyn::uigen
