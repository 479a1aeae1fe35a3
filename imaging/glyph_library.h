#pragma once
// The built-in glyph library: pictures of the game's digits as run lists,
// grouped in one section per font. Layout of the table:
//   section = font id, threshold (percent), reserved 0, glyphs..., SECTION_END
//   glyph   = for each row: paper, ink, ..., paper run lengths (each >= 1), 0;
//             then the character code (-1..-9 for '1'..'9', -9999 for '0',
//             -n for the character with code n)
// The table itself is a built-in resource (resources/builtin_glyphs.h),
// generated from resources/glyphs/*.txt.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace ardwyn {

inline constexpr std::int32_t FONT_STATS = 2001;   // game-end score digits
inline constexpr std::int32_t FONT_ARMIES = 2004;  // territory army counts
inline constexpr std::int32_t SECTION_END = 2000;

// The built-in table.
[[nodiscard]] std::span<const std::int32_t> glyphLibrary();

// Character of a glyph code; '.' for a value that is no character code.
[[nodiscard]] char glyphCharacter(std::int32_t code);

// The ink of a run list as one mask per row, bit x for column x, so that two
// lists compare with an AND per row. Rows are read as the run walk of
// scoreRunLists reads them: runs alternate paper and ink from paper; a row
// ends at 0, the list at a negative value or the end of the span.
struct InkRows {
    std::vector<std::uint64_t> masks;
    std::int64_t ink = 0;  // set bits over all rows
    bool fits = false;     // false: some row is wider than 64 columns (masks unusable)
};
[[nodiscard]] InkRows inkRows(std::span<const std::int32_t> runs);

// One stored glyph, located in the table.
struct GlyphView {
    std::span<const std::int32_t> runs;  // its rows, each ending in 0, then its code
    char character = '.';
    int rows = 0;
    int width = 0;      // the run sum of its first row; every row has the same
    int inkPixels = 0;  // ink runs summed over all rows
    InkRows ink;        // its runs as row masks
};

// The glyphs that follow one another from the start of `area` up to a
// SECTION_END at a glyph boundary or the end of the span; a trailing glyph
// without its closing code is left out. `end`, when given, receives the
// position of that SECTION_END, or area.size() when there is none.
[[nodiscard]] std::vector<GlyphView> indexGlyphs(std::span<const std::int32_t> area,
                                                 std::size_t* end = nullptr);

struct GlyphSection {
    std::int32_t fontId = 0;
    int threshold = 0;
    std::span<const std::int32_t> area;  // from its first glyph up to SECTION_END (excluded)
    std::vector<GlyphView> glyphs;       // table order
};

// The section of `fontId`, or nullptr when the library has none. The index is
// built once from the constant table and never changes afterwards.
[[nodiscard]] const GlyphSection* findGlyphSection(std::int32_t fontId);

}  // namespace ardwyn
