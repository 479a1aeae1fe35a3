#pragma once
// The files the template generator writes under resources/: one 24-bit BMP
// per picture, the C++ source that embeds the pixels in the program, and the
// Windows resource script that lists the pictures as BITMAP resources.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "imaging/image.h"

namespace ardwyn::templategen {

struct GeneratedFile {
    std::string path;  // relative to resources/, with '/' separators
    std::vector<std::uint8_t> bytes;
};

[[nodiscard]] std::vector<GeneratedFile> generatedFiles(const std::map<int, Image>& pictures);

}  // namespace ardwyn::templategen
