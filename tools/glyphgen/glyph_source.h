#pragma once
// Reading the text-art glyph sources (resources/glyphs/*.txt) and turning
// them into the run-list table of the glyph library. Header-only so that the
// generator and the test that guards the checked-in table share one encoder.
//
// Source format, one font section per file:
//   # comment
//   font <id>
//   threshold <percent>
//   expect glyphs <n> rows <n> inkruns <n>
//   glyph <character> <rows>x<columns>
//   <rows lines of '#' (ink) and '.' (paper)>
// Blank lines separate blocks; glyph blocks appear in table order.

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ardwyn::glyphgen {

inline constexpr std::int32_t kSectionEnd = 2000;

struct GlyphArt {
    char character = '?';
    int rows = 0;
    int columns = 0;
    int line = 0;  // source line of the "glyph" header, for messages
    std::vector<std::string> art;
};

struct FontSource {
    std::string name;
    std::int32_t fontId = 0;
    std::int32_t threshold = 0;
    int expectGlyphs = -1;
    int expectRows = -1;
    int expectInkRuns = -1;
    std::vector<GlyphArt> glyphs;
};

// Library code of a character: -1..-9 for '1'..'9', -9999 for '0', -code otherwise.
[[nodiscard]] inline std::int32_t characterCode(char c) {
    if (c == '0') return -9999;
    if (c >= '1' && c <= '9') return -(c - '0');
    return -static_cast<std::int32_t>(static_cast<unsigned char>(c));
}

// Ink runs of one art row.
[[nodiscard]] inline int inkRuns(std::string_view row) {
    int runs = 0;
    for (std::size_t x = 0; x < row.size(); ++x)
        if (row[x] == '#' && (x == 0 || row[x - 1] != '#')) ++runs;
    return runs;
}

namespace detail {

inline std::string at(const FontSource& f, int line) {
    return f.name + ":" + std::to_string(line) + ": ";
}

// Ink positions without the blank rows at the bottom: two glyphs with the same
// set read identically, whatever their stated height.
inline std::string inkSignature(const GlyphArt& g) {
    std::size_t last = g.art.size();
    while (last > 0 && g.art[last - 1].find('#') == std::string::npos) --last;
    std::string sig;
    for (std::size_t y = 0; y < last; ++y) {
        std::string row = g.art[y];
        while (!row.empty() && row.back() == '.') row.pop_back();
        sig += row + "|";
    }
    return sig;
}

}  // namespace detail

// Parses one source file; problems are appended to `errors`.
[[nodiscard]] inline FontSource parseFontSource(std::string_view text, std::string name,
                                                std::vector<std::string>& errors) {
    FontSource font;
    font.name = std::move(name);
    std::istringstream in{std::string(text)};
    std::string line;
    int lineNo = 0;
    GlyphArt* current = nullptr;
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) {
            current = nullptr;
            continue;
        }
        if (line[0] == '#' && (line.size() == 1 || line[1] == ' ') && current == nullptr) continue;
        if (current != nullptr && (line[0] == '#' || line[0] == '.')) {
            current->art.push_back(line);
            continue;
        }
        std::istringstream words(line);
        std::string key;
        words >> key;
        if (key == "font") {
            words >> font.fontId;
        } else if (key == "threshold") {
            words >> font.threshold;
        } else if (key == "expect") {
            std::string k1, k2, k3;
            words >> k1 >> font.expectGlyphs >> k2 >> font.expectRows >> k3 >> font.expectInkRuns;
            if (k1 != "glyphs" || k2 != "rows" || k3 != "inkruns")
                errors.push_back(detail::at(font, lineNo) +
                                 "expected 'expect glyphs N rows N inkruns N'");
        } else if (key == "glyph") {
            std::string ch, size;
            words >> ch >> size;
            GlyphArt g;
            g.line = lineNo;
            const auto x = size.find('x');
            if (ch.size() != 1 || x == std::string::npos) {
                errors.push_back(detail::at(font, lineNo) + "expected 'glyph C ROWSxCOLUMNS'");
            } else {
                g.character = ch[0];
                g.rows = std::atoi(size.substr(0, x).c_str());
                g.columns = std::atoi(size.substr(x + 1).c_str());
            }
            font.glyphs.push_back(std::move(g));
            current = &font.glyphs.back();
            continue;
        } else {
            errors.push_back(detail::at(font, lineNo) + "unexpected line '" + line + "'");
        }
        if (words.fail())
            errors.push_back(detail::at(font, lineNo) + "malformed line '" + line + "'");
    }
    return font;
}

// The rules every picture must follow for the reader to cut and match it as
// drawn: stated size, equal row widths, a blank paper column on each side, no
// blank column inside (the reader would split the glyph there), ink in the
// top row (the reader trims candidates to their first inked row), and no two
// characters with the same ink. The stated totals must hold too.
inline void validateFont(const FontSource& font, std::vector<std::string>& errors) {
    int rows = 0, runs = 0;
    std::vector<std::pair<std::string, char>> seen;
    for (const GlyphArt& g : font.glyphs) {
        const std::string where = detail::at(font, g.line) + "glyph '" + g.character + "': ";
        rows += static_cast<int>(g.art.size());
        if (static_cast<int>(g.art.size()) != g.rows) {
            errors.push_back(where + "has " + std::to_string(g.art.size()) + " rows, header says " +
                             std::to_string(g.rows));
        }
        if (g.columns < 3) errors.push_back(where + "needs at least 3 columns");
        bool widthsOk = true;
        for (const std::string& row : g.art) {
            runs += inkRuns(row);
            if (static_cast<int>(row.size()) != g.columns ||
                row.find_first_not_of("#.") != std::string::npos) {
                widthsOk = false;
            }
        }
        if (!widthsOk) {
            errors.push_back(where + "every row must be " + std::to_string(g.columns) +
                             " characters of '#' and '.'");
            continue;
        }
        if (g.art.empty()) continue;
        if (g.art.front().find('#') == std::string::npos)
            errors.push_back(where + "the top row must hold ink");
        for (int x = 0; x < g.columns; ++x) {
            bool ink = false;
            for (const std::string& row : g.art)
                ink = ink || row[static_cast<std::size_t>(x)] == '#';
            const bool side = x == 0 || x == g.columns - 1;
            if (side && ink)
                errors.push_back(where + "side column " + std::to_string(x) + " must be blank");
            if (!side && !ink)
                errors.push_back(where + "inner column " + std::to_string(x) + " is blank");
        }
        const std::string sig = detail::inkSignature(g);
        for (const auto& [other, ch] : seen) {
            if (other == sig && ch != g.character)
                errors.push_back(where + "has the same ink as an earlier '" + std::string(1, ch) +
                                 "'");
        }
        seen.emplace_back(sig, g.character);
    }
    auto expect = [&](const char* what, int want, int got) {
        if (want != got) {
            errors.push_back(font.name + ": " + what + " " + std::to_string(got) + ", expected " +
                             std::to_string(want));
        }
    };
    expect("glyphs", font.expectGlyphs, static_cast<int>(font.glyphs.size()));
    expect("rows", font.expectRows, rows);
    expect("ink runs", font.expectInkRuns, runs);
}

// One row as runs: paper, ink, ..., paper, then 0. Validated rows start and
// end with paper, so every run is at least 1.
inline void appendRow(std::string_view row, std::vector<std::int32_t>& out) {
    char cls = '.';
    std::int32_t run = 0;
    for (char c : row) {
        if (c == cls) {
            ++run;
        } else {
            out.push_back(run);
            cls = c;
            run = 1;
        }
    }
    out.push_back(run);
    out.push_back(0);
}

// A section: font id, threshold, reserved 0, the glyphs, SECTION_END.
[[nodiscard]] inline std::vector<std::int32_t> encodeSection(const FontSource& font) {
    std::vector<std::int32_t> out{font.fontId, font.threshold, 0};
    for (const GlyphArt& g : font.glyphs) {
        for (const std::string& row : g.art) appendRow(row, out);
        out.push_back(characterCode(g.character));
    }
    out.push_back(kSectionEnd);
    return out;
}

// The checked-in C++ source of the table, byte for byte.
[[nodiscard]] inline std::string renderLibrarySource(const std::vector<FontSource>& fonts) {
    std::ostringstream os;
    os << "// Generated by tools/glyphgen from resources/glyphs/*.txt; do not edit.\n"
          "// Rebuild with the regenerate-glyphs target.\n"
          "// clang-format off\n"
          "#include \"resources/builtin_glyphs.h\"\n\n"
          "namespace ardwyn::resources {\n\n"
          "namespace {\n\n"
          "constexpr std::int32_t glyphTable[] = {\n";
    for (const FontSource& f : fonts) {
        os << "    // section " << f.fontId << " (" << f.name << ")\n";
        os << "    " << f.fontId << ", " << f.threshold << ", 0,\n";
        for (const GlyphArt& g : f.glyphs) {
            os << "    // '" << g.character << "' " << g.rows << "x" << g.columns << "\n";
            for (const std::string& row : g.art) {
                std::vector<std::int32_t> runs;
                appendRow(row, runs);
                os << "   ";
                for (std::int32_t r : runs) os << " " << r << ",";
                os << "\n";
            }
            os << "    " << characterCode(g.character) << ",\n";
        }
        os << "    " << kSectionEnd << ",\n";
    }
    os << "};\n\n"
          "}  // namespace\n\n"
          "std::span<const std::int32_t> builtinGlyphTable() {\n"
          "    return glyphTable;\n"
          "}\n\n"
          "}  // namespace ardwyn::resources\n";
    return os.str();
}

}  // namespace ardwyn::glyphgen
