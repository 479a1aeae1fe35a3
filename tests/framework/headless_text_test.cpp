// The headless drawing writes text in a real font, so a picture of a window
// can be read: each character cell holds that character's glyph.

#include <gtest/gtest.h>

#include <string_view>

#include "framework/gdi.h"
#include "framework/headless/image_surface.h"

namespace ardwyn {
namespace {

// The ink of each character cell of `text` drawn at the top-left of a white
// canvas, row by row, as one string per cell ('#' ink, '.' paper).
std::vector<std::string> cellsOf(std::string_view text) {
    Image canvas(200, 30, colours::white);
    PaintLog log;
    {
        ImageSurface surface(&canvas, {0, 0}, canvas.size(), {0, 0, 200, 30}, &log, {});
        CSurfaceDC dc(&surface);
        dc.SetTextColor(colours::black);
        dc.SetBkMode(BkMode::Transparent);
        dc.TextOut(0, 0, text);
    }
    const Size cell = ImageSurface::characterCell(FontSpec{});
    std::vector<std::string> cells;
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::string ink;
        for (int y = 0; y < cell.height; ++y) {
            for (int x = 0; x < cell.width; ++x) {
                const int at = static_cast<int>(i) * cell.width + x;
                ink += canvas.pixel(at, y) == colours::black ? '#' : '.';
            }
        }
        cells.push_back(ink);
    }
    return cells;
}

TEST(HeadlessText, EachCharacterCellHoldsItsOwnGlyph) {
    const std::vector<std::string> cells = cellsOf("IOa A1 ");
    ASSERT_EQ(cells.size(), 7u);
    const std::string blank(cells[0].size(), '.');
    EXPECT_NE(cells[0], blank) << "I";
    EXPECT_NE(cells[0], cells[1]) << "I and O look alike";
    EXPECT_NE(cells[1], cells[5]) << "O and 1 look alike";
    EXPECT_EQ(cells[2], cells[4]) << "lower case is drawn as capitals";
    EXPECT_EQ(cells[3], blank) << "a space";
    EXPECT_EQ(cells[6], blank) << "a space";
}

}  // namespace
}  // namespace ardwyn
