#pragma once
// The pictures of the user interface compiled into the program: the skin,
// the button pictures, the marker and the icons. tools/uigen draws them and
// writes them both as resources/ui/<id>.bmp and as run-length coded data in
// resources/generated/ui_pictures_data.cpp.

#include <cstdint>
#include <optional>
#include <span>

#include "imaging/image.h"

namespace ardwyn::ui {

// One picture as runs of equal pixels: each run is four bytes, a count of
// 1 to 255 followed by blue, green, red. Rows run from the top, left to right,
// and a run may continue into the next row.
struct EmbeddedPicture {
    int id;
    int width;
    int height;
    std::span<const std::uint8_t> runs;
};

// Every embedded picture in ascending id order (defined by the generated data).
[[nodiscard]] std::span<const EmbeddedPicture> embeddedPictures();

// Decodes one picture; nullopt for an unknown id or damaged data.
[[nodiscard]] std::optional<Image> loadUiPicture(int id);
[[nodiscard]] std::optional<Image> decodePicture(const EmbeddedPicture& picture);

}  // namespace ardwyn::ui
