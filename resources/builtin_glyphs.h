#pragma once
// The digit glyph library compiled into the program. The table is generated
// by tools/glyphgen from resources/glyphs/*.txt into
// resources/generated/glyph_library.cpp; imaging/glyph_library.h states its
// layout and reads it.

#include <cstdint>
#include <span>

namespace ardwyn::resources {

// The whole table, section after section, each closed by its end mark.
[[nodiscard]] std::span<const std::int32_t> builtinGlyphTable();

}  // namespace ardwyn::resources
