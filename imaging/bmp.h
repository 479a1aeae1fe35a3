#pragma once
// Uncompressed BMP files: the format of the template pictures and of the
// screenshots a user hands to the command-line tool. Reading accepts 24-bit
// and 32-bit BI_RGB pictures stored bottom-up or top-down; writing always
// produces a 24-bit bottom-up file with a BITMAPINFOHEADER. Anything else is
// refused with a message, never with a crash or an outsized allocation.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "imaging/image.h"

namespace ardwyn {

// Largest width or height accepted when reading.
inline constexpr std::int32_t maxBmpDimension = 16384;

// Decodes a whole BMP file held in memory. The image's bitsPerPixel() is the
// file's depth (24 or 32). On failure returns nullopt and, when `error` is
// given, stores a one-line reason there.
[[nodiscard]] std::optional<Image> decodeBmp(std::span<const std::uint8_t> bytes,
                                             std::string* error = nullptr);

// The bytes of a 24-bit bottom-up BMP file of the image; empty for an empty image.
[[nodiscard]] std::vector<std::uint8_t> encodeBmp(const Image& image);

// The size and depth a BMP file's headers announce.
struct BmpInfo {
    std::int32_t width = 0;
    std::int32_t height = 0;
    int bitsPerPixel = 0;
};

// Reads and checks only the headers of a BMP file, never its pixels, so a
// caller can refuse a picture before paying for it. Like readBmp, opens only
// regular files.
[[nodiscard]] std::optional<BmpInfo> readBmpInfo(const std::string& path,
                                                 std::string* error = nullptr);

// Reads a BMP file. Only as many bytes as the header announces are read, so a
// huge or bogus file costs no more than its valid dimensions allow. Anything
// but a regular file (a pipe, a device, a folder) is refused unopened.
[[nodiscard]] std::optional<Image> readBmp(const std::string& path, std::string* error = nullptr);

// Writes the image as a 24-bit BMP file, replacing any existing file.
bool writeBmp(const std::string& path, const Image& image, std::string* error = nullptr);

}  // namespace ardwyn
