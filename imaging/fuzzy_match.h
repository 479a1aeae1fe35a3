#pragma once
// The fast search behind matchTemplateFuzzy (imaging/primitives.h). Its answer
// is always that of matchTemplateFuzzyReference: the first position, in
// row-major order, whose count of mismatching template pixels stays within
// the budget. The count of a position is the same whatever order its pixels
// are visited in, so the search may compare several pixels at once and give
// up on a position as soon as the budget is exceeded. No allocation.

#include <cstdint>

#include "base/point.h"
#include "imaging/image.h"
#include "imaging/match_search.h"

namespace ardwyn {

// Mismatches allowed for a template of `pixels` pixels: percent/100 * pixels
// in single precision, truncated; clamped to `pixels` above and to -1 (nothing
// passes) below, since converting an out-of-range float is undefined.
// `exact` (a palettised region) allows none.
[[nodiscard]] std::int64_t fuzzyMismatchBudget(bool exact, int percent, std::int64_t pixels);

// matchTemplateFuzzy with a chosen kernel; an unavailable one runs plain loops.
bool matchTemplateFuzzyFast(const ImageView& region, const Image& templ, int tolerance, int percent,
                            Point& centre, MatchKernel kernel = MatchKernel::best);

}  // namespace ardwyn
