#include "imaging/text_recog.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "base/bit_count.h"
#include "imaging/glyph_library.h"
#include "imaging/primitives.h"

namespace ardwyn {

void TextRecog::prepare(WindowId sourceWindow, int originX, int originY, int fontId) {
    sourceWindow_ = sourceWindow;
    originX_ = originX;
    originY_ = originY;
    fontId_ = fontId;
}

int TextRecog::findGlyphStart(const std::vector<bool>& columnInk, int col) {
    // Columns before the first blank one are skipped whatever they hold, so a
    // glyph cut off by the left edge is never read.
    bool armed = false;
    const int width = static_cast<int>(columnInk.size());
    for (int c = std::max(col, 0); c < width; ++c) {
        if (!columnInk[static_cast<std::size_t>(c)]) {
            armed = true;
        } else if (armed) {
            return c - 1;
        }
    }
    return -1;
}

int TextRecog::findGlyphEnd(const std::vector<bool>& columnInk, int col) {
    const int width = static_cast<int>(columnInk.size());
    for (int c = std::max(col, 0); c < width; ++c)
        if (!columnInk[static_cast<std::size_t>(c)]) return c;
    return -1;
}

std::string TextRecog::readText(const Rect& rect, Colour ink, Colour paper, int tolerance, int gap,
                                bool trim) const {
    std::string text;
    if (static_cast<std::int64_t>(rect.right) < rect.left ||
        static_cast<std::int64_t>(rect.bottom) < rect.top) {
        return text;
    }
    const Image picture =
        binarise(source_.cropCapture(sourceWindow_, rect), ink, paper, tolerance).image;
    const int width = picture.width();
    const int height = picture.height();
    if (width == 0 || height == 0) return text;

    // A column is blank when none of its pixels is exactly the ink colour.
    std::vector<bool> columnInk(static_cast<std::size_t>(width), false);
    for (int y = 0; y < height; ++y) {
        const Colour* row = picture.scanline(y);
        for (int x = 0; x < width; ++x)
            if (row[x] == ink) columnInk[static_cast<std::size_t>(x)] = true;
    }

    // A gap below 1 would restart the search inside the glyph just read and
    // read it forever; a huge one must not overflow the column arithmetic.
    const int step = std::clamp(gap, 1, width);
    int col = 0;
    for (;;) {
        const int s = findGlyphStart(columnInk, col);
        if (s < 0) break;
        const int e = findGlyphEnd(columnInk, s + 1);
        if (e < 0) break;

        int top = 0;
        int bottom = height - 1;
        bool readable = true;
        if (trim) {
            // Ink in columns s..e-1 and rows 0..H-2: the last row never
            // belongs to a trimmed glyph.
            const Rect area{s, 0, e, height - 1};
            Point first = Point::none();
            Point last = Point::none();
            const bool found = findColour(picture, ink, area, false, 0, first) &&
                               findColour(picture, ink, area, true, 0, last);
            if (found) {
                top = first.y;
                bottom = last.y;
            } else {
                readable = false;  // all its ink lies in the excluded last row
            }
        }
        text.push_back(readable ? classifyGlyph(cutRegion(picture, Rect{s, top, e, bottom}), paper)
                                : '.');
        col = static_cast<int>(std::min<std::int64_t>(std::int64_t{e} + step - 1, width));
    }
    return text;
}

int TextRecog::textToNumber(std::string_view text) {
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') continue;
        value = std::min<std::int64_t>(value * 10 + (c - '0'), INT32_MAX);
    }
    if (!text.empty() && text.front() == '-') value = -value;
    return static_cast<int>(value);
}

char TextRecog::classifyGlyph(const Image& glyph, Colour paper) const {
    const GlyphSection* section = findGlyphSection(fontId_);
    if (section == nullptr) return '.';
    const std::vector<std::int32_t> candidate = encodeRunList(glyph, paper);
    if (candidate.empty()) return '.';
    return matchRunList(candidate, section->glyphs, section->threshold);
}

std::vector<std::int32_t> encodeRunList(const Image& picture, Colour paper) {
    std::vector<std::int32_t> out;
    const int width = picture.width();
    if (width == 0 || picture.height() == 0) return out;
    for (int y = 0; y < picture.height(); ++y) {
        const Colour* row = picture.scanline(y);
        if (row[0] != paper || row[width - 1] != paper) return {};
        bool ink = false;
        std::int32_t run = 0;
        for (int x = 0; x < width; ++x) {
            const bool pixelInk = row[x] != paper;
            if (pixelInk == ink) {
                ++run;
            } else {
                out.push_back(run);
                ink = pixelInk;
                run = 1;
            }
        }
        out.push_back(run);
        out.push_back(0);
    }
    out.push_back(-1);
    return out;
}

namespace {

// Walks one list row by row; `remaining` is what is left of the current run.
class RunCursor {
  public:
    explicit RunCursor(std::span<const std::int32_t> list) : list_(list) {}

    // No rows left: the closing negative value or the end of the span.
    [[nodiscard]] bool atEnd() const { return pos_ >= list_.size() || list_[pos_] < 0; }

    // Starts the row at the cursor; false when there is none.
    void beginRow() {
        ink_ = true;  // the first load flips to paper
        remaining_ = 0;
        load();
    }
    [[nodiscard]] bool inRow() const { return remaining_ > 0; }
    [[nodiscard]] bool ink() const { return ink_; }
    [[nodiscard]] std::int64_t remaining() const { return remaining_; }

    void consume(std::int64_t n) {
        remaining_ -= n;
        if (remaining_ == 0) load();
    }
    // Ink left in the row at the cursor, which it skips, stepping past the row's 0.
    std::int64_t skipRow() {
        std::int64_t inkLeft = 0;
        while (inRow()) {
            if (ink_) inkLeft += remaining_;
            remaining_ = 0;
            load();
        }
        if (pos_ < list_.size() && list_[pos_] == 0) ++pos_;
        return inkLeft;
    }

  private:
    // Next run of the row; stops (remaining 0) at the row's 0, a negative
    // value or the end of the span.
    void load() {
        if (pos_ < list_.size() && list_[pos_] > 0) {
            remaining_ = list_[pos_++];
            ink_ = !ink_;
        }
    }

    std::span<const std::int32_t> list_;
    std::size_t pos_ = 0;
    std::int64_t remaining_ = 0;
    bool ink_ = true;
};

// Score arithmetic: double precision, in this order, truncated.
int percentOf(std::int64_t part, std::int64_t whole) {
    return static_cast<int>(static_cast<double>(part) / static_cast<double>(whole) * 100.0);
}

}  // namespace

int scoreRunLists(std::span<const std::int32_t> a, std::span<const std::int32_t> b) {
    RunCursor ca(a);
    RunCursor cb(b);
    std::int64_t overlap = 0;
    std::int64_t inkA = 0;
    std::int64_t inkB = 0;
    while (!ca.atEnd() || !cb.atEnd()) {
        ca.beginRow();
        cb.beginRow();
        while (ca.inRow() && cb.inRow()) {
            const std::int64_t n = std::min(ca.remaining(), cb.remaining());
            if (ca.ink()) inkA += n;
            if (cb.ink()) inkB += n;
            if (ca.ink() && cb.ink()) overlap += n;
            ca.consume(n);
            cb.consume(n);
        }
        // One row ended (or one list has no rows left): the rest of the
        // other's row lies outside the first, so it only adds ink.
        inkA += ca.skipRow();
        inkB += cb.skipRow();
    }
    const std::int64_t most = std::max(inkA, inkB);
    return most == 0 ? 0 : percentOf(overlap, most);
}

int scoreInkRows(const InkRows& a, const InkRows& b) {
    const std::size_t rows = std::min(a.masks.size(), b.masks.size());
    std::int64_t overlap = 0;
    for (std::size_t r = 0; r < rows; ++r) overlap += countBits(a.masks[r] & b.masks[r]);
    const std::int64_t most = std::max(a.ink, b.ink);
    return most == 0 ? 0 : percentOf(overlap, most);
}

namespace {

// Ink pixels of a list, up to its closing negative value.
std::int64_t inkOf(std::span<const std::int32_t> list) {
    std::int64_t ink = 0;
    bool isInk = false;
    for (std::size_t pos = 0; pos < list.size() && list[pos] >= 0; ++pos) {
        if (list[pos] == 0) {
            isInk = false;
            continue;
        }
        if (isInk) ink += list[pos];
        isInk = !isInk;
    }
    return ink;
}

}  // namespace

char matchRunList(std::span<const std::int32_t> candidate, std::span<const GlyphView> glyphs,
                  int threshold) {
    const std::int64_t candidateInk = inkOf(candidate);
    const InkRows candidateRows = inkRows(candidate);
    char best = '.';
    int bestScore = 0;
    for (const GlyphView& glyph : glyphs) {
        // The overlap is at most the smaller ink count, so a glyph whose ink
        // count alone keeps it from winning need not be walked; the answer is
        // the same as scoring every glyph.
        const std::int64_t storedInk = glyph.inkPixels;
        const std::int64_t most = std::max(candidateInk, storedInk);
        const int bound = most == 0 ? 0 : percentOf(std::min(candidateInk, storedInk), most);
        if (bound < threshold || bound <= bestScore) continue;
        const int score = candidateRows.fits && glyph.ink.fits
                              ? scoreInkRows(candidateRows, glyph.ink)
                              : scoreRunLists(candidate, glyph.runs);
        if (score >= threshold && score > bestScore) {
            bestScore = score;
            best = glyph.character;
        }
    }
    return best;
}

char matchRunList(std::span<const std::int32_t> candidate, std::span<const std::int32_t> glyphArea,
                  int threshold) {
    return matchRunList(candidate, indexGlyphs(glyphArea), threshold);
}

}  // namespace ardwyn
