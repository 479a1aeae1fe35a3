#pragma once
// Reading a number from a rectangle of a window's capture: the rectangle is
// reduced to ink and paper, cut into glyphs at blank columns, each glyph is
// trimmed to its inked rows and matched against one font section of the glyph
// library (imaging/glyph_library.h), and the characters are folded into an int.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/colour.h"
#include "base/rect.h"
#include "base/window_id.h"
#include "imaging/crop_source.h"
#include "imaging/glyph_library.h"
#include "imaging/image.h"

namespace ardwyn {

class TextRecog {
  public:
    // `source` supplies the crops and must outlive the reader.
    explicit TextRecog(const CropSource& source) : source_(source) {}
    virtual ~TextRecog() = default;

    // Sets the window to read from, the caller's anchor (kept for the caller,
    // not used by the reading) and the font section to match against.
    void prepare(WindowId sourceWindow, int originX, int originY, int fontId);

    // One character per glyph found, left to right; '.' for a glyph that
    // matched nothing; "" when no glyph was found. `rect` is inclusive, in the
    // window's capture coordinates. A gap below 1 is read as 1. With `trim`,
    // a glyph is cut to the rows that hold ink above the rectangle's last row;
    // a glyph whose only ink lies in that last row is found but unreadable ('.').
    [[nodiscard]] std::string readText(const Rect& rect, Colour ink, Colour paper, int tolerance,
                                       int gap, bool trim) const;

    // The decimal digits of `text` in order, other characters skipped, negated
    // when the text starts with '-'. The magnitude saturates at INT32_MAX, so a
    // long digit run gives INT32_MAX (or -INT32_MAX) instead of overflowing.
    [[nodiscard]] static int textToNumber(std::string_view text);

    // Best match of a glyph cut the way readText cuts it (pixels equal to
    // `paper` are paper, all others ink; blank left column) in the prepared
    // font's section; '.' when nothing reaches the section's threshold, when
    // the font has no section, or when a row does not start and end with paper.
    [[nodiscard]] char classifyGlyph(const Image& glyph, Colour paper) const;

  private:
    // Over the per-column "holds ink" flags of the two-colour picture.
    [[nodiscard]] static int findGlyphStart(const std::vector<bool>& columnInk, int col);
    [[nodiscard]] static int findGlyphEnd(const std::vector<bool>& columnInk, int col);

    const CropSource& source_;
    WindowId sourceWindow_ = kNoWindow;
    int originX_ = 0;
    int originY_ = 0;
    int fontId_ = 0;
};

// Candidate run list of a picture: for each row the alternating paper/ink run
// lengths starting with paper, then 0; after the last row -1. A pixel is
// paper when it equals `paper` exactly. Returns an empty list for an empty
// picture or when a row starts or ends with ink (its first or last paper run
// would be empty, and an empty run reads as the end of the row).
[[nodiscard]] std::vector<std::int32_t> encodeRunList(const Image& picture, Colour paper);

// overlap / max(inkA, inkB) * 100 in double precision, truncated; 0 when
// neither has ink. Both lists are rows of runs ending in 0, closed by any
// negative value (or the end of the span). Works on the runs directly.
[[nodiscard]] int scoreRunLists(std::span<const std::int32_t> a, std::span<const std::int32_t> b);

// The score of scoreRunLists from the row masks of both lists, which must fit.
[[nodiscard]] int scoreInkRows(const InkRows& a, const InkRows& b);

// Character of the first glyph with the highest score at or above
// `threshold`; '.' when none reaches it.
[[nodiscard]] char matchRunList(std::span<const std::int32_t> candidate,
                                std::span<const GlyphView> glyphs, int threshold);
// The same over a section's glyph area (glyphs one after another, optionally
// closed by SECTION_END), as the library stores it.
[[nodiscard]] char matchRunList(std::span<const std::int32_t> candidate,
                                std::span<const std::int32_t> glyphArea, int threshold);

}  // namespace ardwyn
