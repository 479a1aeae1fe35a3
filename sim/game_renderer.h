#pragma once
// Draws a game page as the game window's capture holds it inside the
// browser: each screen kind with its template pictures and colours exactly
// where the screen reader looks (relative to the scenario's anchor), and a
// plausible page around them (header, map with sea and continents, frames,
// lobby panels) on which no template matches anywhere else.

#include <vector>

#include "base/rect.h"
#include "imaging/image.h"
#include "sim/scenario.h"

namespace ardwyn::sim {

// A template picture drawn on the page, and the area (page coordinates) in
// which it, or another rendering of the same element, may match: the
// picture's own rectangle, or the whole face it is part of.
struct TemplatePlacement {
    int templateId = 0;
    Rect area;
};

// The page, scenario.pageSize large (sides cut to 1..kMaxPageSide; anchor
// coordinates beyond kMaxAnchorReach are taken as at the reach). The
// built-in template pictures are used.
[[nodiscard]] Image renderPage(const Scenario& scenario);
// The same, also listing every template placed.
[[nodiscard]] Image renderPage(const Scenario& scenario, std::vector<TemplatePlacement>* placed);

}  // namespace ardwyn::sim
