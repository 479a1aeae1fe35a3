#include "imaging/bmp.h"

#include <filesystem>
#include <fstream>
#include <limits>

namespace ardwyn {

namespace {

constexpr std::size_t fileHeaderSize = 14;
constexpr std::uint32_t infoHeaderSize = 40;
// The largest info header in use (BITMAPV5HEADER); later fields are ignored.
constexpr std::uint32_t largestInfoHeaderSize = 124;
constexpr std::uint32_t compressionNone = 0;   // BI_RGB
constexpr std::int32_t pixelsPerMetre = 2835;  // 72 dpi, what most writers store

std::uint32_t readU16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8);
}

std::uint32_t readU32(std::span<const std::uint8_t> b, std::size_t at) {
    return readU16(b, at) | (readU16(b, at + 2) << 16);
}

std::int32_t readI32(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::int32_t>(readU32(b, at));
}

void putU16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void putU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    putU16(out, v & 0xFFFF);
    putU16(out, v >> 16);
}

bool fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

// Where the pixels of a BMP file lie, taken from its headers alone.
struct Layout {
    std::int32_t width = 0;
    std::int32_t height = 0;  // always positive
    bool topDown = false;
    int bitsPerPixel = 0;
    std::uint64_t pixelOffset = 0;
    std::uint64_t stride = 0;  // bytes per row, padded to 4
    [[nodiscard]] std::uint64_t fileBytesNeeded() const {
        return pixelOffset + stride * static_cast<std::uint64_t>(height);
    }
};

// Checks the two headers held at the start of `b`; the pixel data need not be present.
bool parseLayout(std::span<const std::uint8_t> b, Layout& layout, std::string* error) {
    if (b.size() < 2 || b[0] != 'B' || b[1] != 'M') {
        return fail(error, "not a BMP file (no 'BM' signature)");
    }
    if (b.size() < fileHeaderSize + 4) return fail(error, "truncated BMP: incomplete header");
    const std::uint32_t infoSize = readU32(b, fileHeaderSize);
    if (infoSize < infoHeaderSize || infoSize > largestInfoHeaderSize) {
        return fail(error, "unsupported BMP header of " + std::to_string(infoSize) + " bytes");
    }
    if (b.size() < fileHeaderSize + infoHeaderSize) {
        return fail(error, "truncated BMP: incomplete header");
    }
    const std::uint32_t offset = readU32(b, 10);
    const std::int32_t width = readI32(b, 18);
    const std::int32_t rawHeight = readI32(b, 22);
    const std::uint32_t planes = readU16(b, 26);
    const std::uint32_t bits = readU16(b, 28);
    const std::uint32_t compression = readU32(b, 30);

    const std::int64_t height = rawHeight < 0 ? -static_cast<std::int64_t>(rawHeight) : rawHeight;
    if (width < 1 || width > maxBmpDimension || height < 1 || height > maxBmpDimension) {
        return fail(error, "BMP size " + std::to_string(width) + "x" + std::to_string(rawHeight) +
                               " is outside 1 to " + std::to_string(maxBmpDimension));
    }
    if (planes != 1) {
        return fail(error, "invalid BMP: " + std::to_string(planes) + " colour planes");
    }
    if (compression != compressionNone) {
        return fail(error, "unsupported BMP compression " + std::to_string(compression) +
                               " (only uncompressed pictures are read)");
    }
    if (bits != 24 && bits != 32) {
        return fail(error, "unsupported BMP depth of " + std::to_string(bits) +
                               " bits per pixel (24 or 32 expected)");
    }
    if (offset < fileHeaderSize + infoSize) {
        return fail(error, "invalid BMP: pixel data offset " + std::to_string(offset) +
                               " lies inside the header");
    }
    layout.width = width;
    layout.height = static_cast<std::int32_t>(height);
    layout.topDown = rawHeight < 0;
    layout.bitsPerPixel = static_cast<int>(bits);
    layout.pixelOffset = offset;
    layout.stride = ((static_cast<std::uint64_t>(width) * bits + 31) / 32) * 4;
    return true;
}

std::string truncatedMessage(std::uint64_t needed, std::uint64_t have) {
    return "truncated BMP: the pixel data needs " + std::to_string(needed) +
           " bytes, the file has " + std::to_string(have);
}

}  // namespace

std::optional<Image> decodeBmp(std::span<const std::uint8_t> bytes, std::string* error) {
    Layout layout;
    if (!parseLayout(bytes, layout, error)) return std::nullopt;
    if (bytes.size() < layout.fileBytesNeeded()) {
        fail(error, truncatedMessage(layout.fileBytesNeeded(), bytes.size()));
        return std::nullopt;
    }
    Image image(layout.width, layout.height, colours::black, layout.bitsPerPixel);
    const std::size_t bytesPerPixel = static_cast<std::size_t>(layout.bitsPerPixel / 8);
    for (std::int32_t row = 0; row < layout.height; ++row) {
        const std::int32_t y = layout.topDown ? row : layout.height - 1 - row;
        const std::uint8_t* src =
            bytes.data() + layout.pixelOffset + static_cast<std::uint64_t>(row) * layout.stride;
        Colour* dst = image.scanline(y);
        for (std::int32_t x = 0; x < layout.width; ++x, src += bytesPerPixel) {
            dst[x] = Colour::fromRgb(src[2], src[1], src[0]);
        }
    }
    return image;
}

std::vector<std::uint8_t> encodeBmp(const Image& image) {
    std::vector<std::uint8_t> out;
    if (image.empty()) return out;
    const auto width = static_cast<std::uint32_t>(image.width());
    const auto height = static_cast<std::uint32_t>(image.height());
    const std::uint32_t stride = (width * 3 + 3) / 4 * 4;
    const std::uint32_t pixelBytes = stride * height;
    const std::uint32_t offset = fileHeaderSize + infoHeaderSize;
    out.reserve(offset + pixelBytes);

    out.push_back('B');
    out.push_back('M');
    putU32(out, offset + pixelBytes);
    putU32(out, 0);  // two reserved words
    putU32(out, offset);

    putU32(out, infoHeaderSize);
    putU32(out, width);
    putU32(out, height);  // positive: bottom-up rows
    putU16(out, 1);       // planes
    putU16(out, 24);
    putU32(out, compressionNone);
    putU32(out, pixelBytes);
    putU32(out, pixelsPerMetre);
    putU32(out, pixelsPerMetre);
    putU32(out, 0);  // colours used
    putU32(out, 0);  // colours important

    for (std::int32_t y = image.height() - 1; y >= 0; --y) {
        const Colour* row = image.scanline(y);
        for (std::int32_t x = 0; x < image.width(); ++x) {
            out.push_back(row[x].blue());
            out.push_back(row[x].green());
            out.push_back(row[x].red());
        }
        for (std::uint32_t pad = width * 3; pad < stride; ++pad) out.push_back(0);
    }
    return out;
}

namespace {

// An open BMP file whose headers have been read and checked.
struct OpenedBmp {
    std::ifstream in;
    std::uint64_t fileSize = 0;
    std::vector<std::uint8_t> bytes;  // the headers read so far
    Layout layout;
};

// Opens only regular files: a pipe or a device could block for ever or never end.
bool openBmp(const std::string& path, OpenedBmp& file, std::string* error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::status(fs::path(path), ec);
    if (status.type() == fs::file_type::not_found) return fail(error, "cannot open the file");
    if (ec || status.type() != fs::file_type::regular) return fail(error, "not a regular file");
    file.in.open(path, std::ios::binary);
    if (!file.in) return fail(error, "cannot open the file");
    file.in.seekg(0, std::ios::end);
    const std::streamoff end = file.in.tellg();
    file.in.seekg(0, std::ios::beg);
    if (end < 0 || !file.in) return fail(error, "cannot read the file");
    file.fileSize = static_cast<std::uint64_t>(end);

    file.bytes.resize(static_cast<std::size_t>(
        std::min<std::uint64_t>(file.fileSize, fileHeaderSize + largestInfoHeaderSize)));
    file.in.read(reinterpret_cast<char*>(file.bytes.data()),
                 static_cast<std::streamsize>(file.bytes.size()));
    if (!file.in) return fail(error, "cannot read the file");
    return parseLayout(file.bytes, file.layout, error);
}

}  // namespace

std::optional<BmpInfo> readBmpInfo(const std::string& path, std::string* error) {
    OpenedBmp file;
    if (!openBmp(path, file, error)) return std::nullopt;
    return BmpInfo{file.layout.width, file.layout.height, file.layout.bitsPerPixel};
}

std::optional<Image> readBmp(const std::string& path, std::string* error) {
    OpenedBmp file;
    if (!openBmp(path, file, error)) return std::nullopt;
    std::ifstream& in = file.in;
    const std::uint64_t fileSize = file.fileSize;
    std::vector<std::uint8_t>& bytes = file.bytes;
    const Layout& layout = file.layout;
    const std::uint64_t needed = layout.fileBytesNeeded();
    if (fileSize < needed) {
        fail(error, truncatedMessage(needed, fileSize));
        return std::nullopt;
    }
    const std::size_t have = bytes.size();
    bytes.resize(static_cast<std::size_t>(needed));
    if (needed > have) {
        in.read(reinterpret_cast<char*>(bytes.data() + have),
                static_cast<std::streamsize>(needed - have));
        if (!in) {
            fail(error, "cannot read the file");
            return std::nullopt;
        }
    }
    return decodeBmp(bytes, error);
}

bool writeBmp(const std::string& path, const Image& image, std::string* error) {
    if (image.empty()) return fail(error, "cannot write an empty image");
    const std::vector<std::uint8_t> bytes = encodeBmp(image);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return fail(error, "cannot create " + path);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) return fail(error, "cannot write " + path);
    return true;
}

}  // namespace ardwyn
