#pragma once
// The template pictures of the game's screen elements, drawn from code so
// that they can be read, reviewed and regenerated. Each picture has exactly
// the size its resource id calls for.

#include <map>

#include "imaging/image.h"

namespace ardwyn::templategen {

// Every template picture by resource id.
[[nodiscard]] std::map<int, Image> drawAllTemplates();

}  // namespace ardwyn::templategen
