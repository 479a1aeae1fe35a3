#pragma once
// Value types of drawing: fonts as requested, raster operations, text
// formats.

#include <cstdint>
#include <string>
#include <vector>

#include "base/colour.h"
#include "base/window_rect.h"

namespace ardwyn {

// A font as the program asks for it; the backend picks the nearest it has.
struct FontSpec {
    int height = 0;  // character height in pixels when negative, cell height when positive
    int width = 0;   // 0: the face's own proportion
    int escapement = 0;
    int orientation = 0;
    int weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int charset = 1;  // default character set
    int outPrecision = 0;
    int clipPrecision = 0;
    int quality = 0;
    int pitchAndFamily = 0;
    std::string faceName;  // empty: the default face

    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

namespace font_consts {
inline constexpr int kFwNormal = 400;
inline constexpr int kDefaultCharset = 1;
inline constexpr int kProofQuality = 2;
}  // namespace font_consts

// The font of a context nobody selected a font into.
[[nodiscard]] FontSpec defaultGuiFont();

// Raster operations of the bitmap copies: the result from source and destination.
enum class RasterOp { Copy, And, Xor, Or };

enum class StretchMode { Halftone, DeleteScans };

enum class BkMode { Opaque, Transparent };

// Text formats of drawText.
namespace text_format {
inline constexpr unsigned kLeft = 0x0000;
inline constexpr unsigned kCenter = 0x0001;
inline constexpr unsigned kRight = 0x0002;
inline constexpr unsigned kVCenter = 0x0004;
inline constexpr unsigned kSingleLine = 0x0020;
inline constexpr unsigned kNoClip = 0x0100;
}  // namespace text_format

}  // namespace ardwyn
