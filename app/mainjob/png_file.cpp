#include "app/mainjob/png_file.h"

#include <png.h>

#include <fstream>

namespace ardwyn {

namespace {

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void noFlush(png_structp) {}

// libpng reports errors by longjmp; the handler is set up in one place and
// no C++ object with a destructor lives across it.
bool encodeRows(png_structp png, png_infop info, const Image& image,
                std::vector<png_bytep>& rowPointers, std::vector<std::uint8_t>& out) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, &out, appendBytes, noFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width()),
                 static_cast<png_uint_32>(image.height()), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_rows(png, info, rowPointers.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    return true;
}

}  // namespace

std::vector<std::uint8_t> encodePng(const Image& image) {
    if (image.empty()) return {};
    const auto width = static_cast<std::size_t>(image.width());
    const auto height = static_cast<std::size_t>(image.height());
    std::vector<std::uint8_t> rows(width * height * 3);
    std::vector<png_bytep> rowPointers(height);
    for (std::size_t y = 0; y < height; ++y) {
        std::uint8_t* row = rows.data() + y * width * 3;
        rowPointers[y] = row;
        for (std::size_t x = 0; x < width; ++x) {
            const Colour c =
                image.pixel(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y));
            row[x * 3] = c.red();
            row[x * 3 + 1] = c.green();
            row[x * 3 + 2] = c.blue();
        }
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) return {};
    png_infop info = png_create_info_struct(png);
    std::vector<std::uint8_t> out;
    const bool ok = info != nullptr && encodeRows(png, info, image, rowPointers, out);
    png_destroy_write_struct(&png, info != nullptr ? &info : nullptr);
    if (!ok) out.clear();
    return out;
}

bool writePng(const std::string& path, const Image& image, std::string* error) {
    const std::vector<std::uint8_t> bytes = encodePng(image);
    if (bytes.empty()) {
        if (error != nullptr) *error = "no picture to write to " + path;
        return false;
    }
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    if (!file) {
        if (error != nullptr) *error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace ardwyn
