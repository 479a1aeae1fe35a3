#include "imaging/glyph_library.h"

#include <climits>
#include <utility>

#include "base/bit_count.h"
#include "resources/builtin_glyphs.h"

namespace ardwyn {

std::span<const std::int32_t> glyphLibrary() {
    return resources::builtinGlyphTable();
}

char glyphCharacter(std::int32_t code) {
    if (code == -9999) return '0';
    if (code >= -9 && code <= -1) return static_cast<char>('0' - code);
    if (code < -9 && code >= -UCHAR_MAX) return static_cast<char>(-code);
    return '.';
}

InkRows inkRows(std::span<const std::int32_t> runs) {
    InkRows out;
    std::size_t pos = 0;
    while (pos < runs.size() && runs[pos] >= 0) {
        std::uint64_t mask = 0;
        std::int64_t x = 0;
        bool ink = false;
        for (; pos < runs.size() && runs[pos] > 0; ++pos, ink = !ink) {
            const std::int64_t end = x + runs[pos];
            if (end > 64) return {};
            if (ink)
                mask |= (end == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << end) - 1) &
                        ~((std::uint64_t{1} << x) - 1);
            x = end;
        }
        if (pos < runs.size() && runs[pos] == 0) ++pos;
        out.masks.push_back(mask);
        out.ink += countBits(mask);
    }
    out.fits = true;
    return out;
}

std::vector<GlyphView> indexGlyphs(std::span<const std::int32_t> area, std::size_t* end) {
    std::vector<GlyphView> glyphs;
    std::size_t pos = 0;
    while (pos < area.size() && area[pos] != SECTION_END) {
        const std::size_t begin = pos;
        GlyphView glyph;
        int rowSum = 0;
        bool ink = false;
        for (; pos < area.size() && area[pos] >= 0; ++pos) {
            if (area[pos] == 0) {
                if (glyph.rows == 0) glyph.width = rowSum;
                ++glyph.rows;
                rowSum = 0;
                ink = false;
                continue;
            }
            rowSum += area[pos];
            if (ink) glyph.inkPixels += area[pos];
            ink = !ink;
        }
        if (pos >= area.size()) break;
        glyph.character = glyphCharacter(area[pos]);
        ++pos;
        glyph.runs = area.subspan(begin, pos - begin);
        glyph.ink = inkRows(glyph.runs);
        glyphs.push_back(std::move(glyph));
    }
    if (end != nullptr) *end = pos < area.size() && area[pos] == SECTION_END ? pos : area.size();
    return glyphs;
}

namespace {

// Walks the table section by section. A section without its SECTION_END
// (a table that ends inside it) is dropped rather than half-read.
std::vector<GlyphSection> indexSections(std::span<const std::int32_t> table) {
    std::vector<GlyphSection> sections;
    std::size_t pos = 0;
    while (pos + 3 <= table.size()) {
        GlyphSection section;
        section.fontId = table[pos];
        section.threshold = table[pos + 1];
        const auto rest = table.subspan(pos + 3);
        std::size_t end = 0;
        section.glyphs = indexGlyphs(rest, &end);
        if (end >= rest.size()) break;
        section.area = rest.first(end);
        sections.push_back(std::move(section));
        pos += 3 + end + 1;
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
