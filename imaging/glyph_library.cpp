#include "imaging/glyph_library.h"

#include <climits>
#include <utility>

namespace ardwyn {

std::span<const std::int32_t> glyphLibrary() {
    return {glyphLibraryTable, glyphLibrarySize};
}

char glyphCharacter(std::int32_t code) {
    if (code == -9999) return '0';
    if (code >= -9 && code <= -1) return static_cast<char>('0' - code);
    if (code < -9 && code >= -UCHAR_MAX) return static_cast<char>(-code);
    return '.';
}

namespace {

// Walks the table section by section. A section whose structure is broken
// (a table that ends inside it) is dropped rather than half-read.
std::vector<GlyphSection> indexSections(std::span<const std::int32_t> table) {
    std::vector<GlyphSection> sections;
    std::size_t pos = 0;
    while (pos + 3 <= table.size()) {
        GlyphSection section;
        section.fontId = table[pos];
        section.threshold = table[pos + 1];
        pos += 3;
        const std::size_t areaBegin = pos;
        bool closed = false;
        while (pos < table.size()) {
            if (table[pos] == SECTION_END) {
                section.area = table.subspan(areaBegin, pos - areaBegin);
                ++pos;
                closed = true;
                break;
            }
            const std::size_t begin = pos;
            GlyphView glyph;
            int rowSum = 0;
            while (pos < table.size() && table[pos] >= 0) {
                if (table[pos] == 0) {
                    if (glyph.rows == 0) glyph.width = rowSum;
                    ++glyph.rows;
                    rowSum = 0;
                } else {
                    rowSum += table[pos];
                }
                ++pos;
            }
            if (pos >= table.size()) break;
            glyph.character = glyphCharacter(table[pos]);
            ++pos;
            glyph.runs = table.subspan(begin, pos - begin);
            section.glyphs.push_back(glyph);
        }
        if (!closed) break;
        sections.push_back(std::move(section));
    }
    return sections;
}

}  // namespace

const GlyphSection* findGlyphSection(std::int32_t fontId) {
    static const std::vector<GlyphSection> sections = indexSections(glyphLibrary());
    for (const GlyphSection& s : sections)
        if (s.fontId == fontId) return &s;
    return nullptr;
}

}  // namespace ardwyn
