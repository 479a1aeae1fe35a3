#pragma once
// PNG files of images, written with libpng.

#include <cstdint>
#include <string>
#include <vector>

#include "imaging/image.h"

namespace ardwyn {

// The image as a PNG file's bytes (8-bit RGB); empty for an empty image or
// when the encoder fails.
[[nodiscard]] std::vector<std::uint8_t> encodePng(const Image& image);

// Writes the image as a PNG file; false (with a reason) when it cannot.
bool writePng(const std::string& path, const Image& image, std::string* error = nullptr);

}  // namespace ardwyn
