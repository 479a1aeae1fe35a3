#pragma once
// The files the interface generator writes under resources/: a 24-bit BMP
// per picture (and an icon file for each icon, white transparent), the
// Windows resource script listing them, and the run-length coded C++ data
// that embeds them in the program.

#include <cstdint>
#include <map>
#include <string>
#include <vector>
#include "tools/common/resource_generator.h"

#include "imaging/image.h"

namespace ardwyn::uigen {

using GeneratedFile = tools::GeneratedFile;

[[nodiscard]] std::vector<GeneratedFile> generatedFiles(const std::map<int, Image>& pictures);

// Runs of equal pixels: count (1-255), blue, green, red; rows from the top.
[[nodiscard]] std::vector<std::uint8_t> runLengthCode(const Image& image);
// A one-picture icon file, 32-bit with an AND mask; white pixels are transparent.
[[nodiscard]] std::vector<std::uint8_t> encodeIcon(const Image& image);

}  // namespace ardwyn::uigen
