#pragma once
// The files the template generator writes under resources/: one 24-bit BMP
// per picture, the C++ source that embeds the pixels in the program, and the
// Windows resource script that lists the pictures as BITMAP resources.

#include <cstdint>
#include <map>
#include <string>
#include <vector>
#include "tools/common/resource_generator.h"

#include "imaging/image.h"

namespace ardwyn::templategen {

using GeneratedFile = tools::GeneratedFile;

[[nodiscard]] std::vector<GeneratedFile> generatedFiles(const std::map<int, Image>& pictures);

}  // namespace ardwyn::templategen
