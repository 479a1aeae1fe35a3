#pragma once
// The pixel operations every screen decision rests on. They hold no state.
// Tolerances follow the pixel match rule of colour.h. Searches that the game
// detectors run take the tolerance as an argument (the detectors pass the
// value they would otherwise have stored for the search).

#include <cstdint>

#include "base/colour.h"
#include "base/point.h"
#include "base/rect.h"
#include "imaging/image.h"
#include "imaging/image_view.h"

namespace ardwyn {

// New image of the inclusive rectangle; source pixel (left + x, top + y)
// lands at (x, y). Pixels of the rectangle outside the source are black. An
// empty rectangle (right < left or bottom < top) or one of more than 2^28
// pixels gives an empty image.
[[nodiscard]] Image cutRegion(const Image& source, const Rect& rect);
// cutRegion into `out`, whose pixel buffer is reused when large enough.
void cutRegionInto(const Image& source, const Rect& rect, Image& out);
// Whether `picture` is exactly what cutRegion(source, rect) gives (pixels and
// depth), compared in place.
[[nodiscard]] bool isCutOf(const Image& picture, const Image& source, const Rect& rect);

// First position, in row-major order from the top-left, at which every
// template pixel matches the region pixel under `tolerance`. On success writes
// the match's centre (ox + w/2, oy + h/2) to `centre`; on failure leaves it.
// A palettised region compares exactly. Runs the probing search of
// match_search.h, whose answer is always that of matchTemplateReference.
bool matchTemplate(const ImageView& region, const Image& templ, int tolerance, Point& centre);

// The same scan allowing up to percent/100 * (w*h) mismatching pixels (single
// precision, truncated); a position is abandoned once its count exceeds that.
// A palettised region compares exactly and allows no mismatch. Runs the
// vector search of fuzzy_match.h, whose answer is always that of
// matchTemplateFuzzyReference.
bool matchTemplateFuzzy(const ImageView& region, const Image& templ, int tolerance, int percent,
                        Point& centre);

// The plain scan of the fuzzy rule, pixel by pixel, kept as the reference the
// fast search must equal.
bool matchTemplateFuzzyReference(const Image& region, const Image& templ, int tolerance,
                                 int percent, Point& centre);

// The plain scan of the rule, kept as the reference the fast search must equal
// (tests and benchmarks compare against it).
bool matchTemplateReference(const Image& region, const Image& templ, int tolerance, Point& centre);

// First pixel matching `colour` under `tolerance` in `rect`, whose right and
// bottom edges are excluded. Far edges are clipped to the image. When left or
// top lies at or beyond the image's size: false and `found` untouched.
// Otherwise `found` starts at (-1, -1); from the top the topmost row wins, from
// the bottom the bottommost, leftmost within the row either way.
bool findColour(const Image& image, Colour colour, const Rect& rect, bool fromBottom, int tolerance,
                Point& found);

// Pixels of the whole image matching `colour` under `tolerance`.
[[nodiscard]] int countColour(const Image& image, Colour colour, int tolerance);

// Pixels of the inclusive `rect` matching `colour` under `tolerance`, counted
// in place: exactly countColour(cutRegion(image, rect), ...), so the parts of
// the rectangle outside the image count as black pixels. An empty rectangle,
// or one of more than 2^28 pixels (which cutRegion refuses), counts 0.
[[nodiscard]] int countColourIn(const Image& image, Colour colour, const Rect& rect, int tolerance);

struct Binarised {
    Image image;  // only `ink` and `paper` pixels
    bool anyInk = false;
};
// Pixels matching `ink` under `tolerance` become exactly ink, all others paper.
[[nodiscard]] Binarised binarise(const Image& image, Colour ink, Colour paper, int tolerance);

// Outline of the inclusive rectangle (a closed one-pixel polyline through its
// four corners) in `colour`, clipped to the image.
void drawRectOutline(Image& image, const Rect& rect, Colour colour);

}  // namespace ardwyn
