#include "imaging/bmp.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace ardwyn {
namespace {

// Hand-written BMP files, so that the reader is tested against the format
// rather than against our own writer.
struct BmpSpec {
    std::int32_t width = 2;
    std::int32_t height = 2;  // negative: rows stored top-down
    int bits = 24;
    std::uint32_t compression = 0;
    std::uint32_t planes = 1;
    std::uint32_t infoSize = 40;
};

void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// Pixel (x, y) of the pictures below, y counted from the top.
Colour patternAt(std::int32_t x, std::int32_t y) {
    return Colour::fromRgb(static_cast<std::uint8_t>(10 + 40 * x),
                           static_cast<std::uint8_t>(20 + 30 * y),
                           static_cast<std::uint8_t>(200 - x - y));
}

std::vector<std::uint8_t> makeBmp(const BmpSpec& spec) {
    const std::int64_t rows =
        spec.height < 0 ? -static_cast<std::int64_t>(spec.height) : spec.height;
    const std::uint32_t stride = static_cast<std::uint32_t>(
        (static_cast<std::int64_t>(spec.width) * spec.bits + 31) / 32 * 4);
    const std::uint32_t offset = 14 + spec.infoSize;
    std::vector<std::uint8_t> out;
    out.push_back('B');
    out.push_back('M');
    put32(out, 0);
    put32(out, 0);
    put32(out, offset);
    put32(out, spec.infoSize);
    put32(out, static_cast<std::uint32_t>(spec.width));
    put32(out, static_cast<std::uint32_t>(spec.height));
    put16(out, spec.planes);
    put16(out, static_cast<std::uint32_t>(spec.bits));
    put32(out, spec.compression);
    while (out.size() < offset) out.push_back(0);
    if (rows > 64 || spec.width > 64) return out;  // headers only for the absurd sizes
    for (std::int64_t row = 0; row < rows; ++row) {
        const auto y = static_cast<std::int32_t>(spec.height < 0 ? row : rows - 1 - row);
        const std::size_t start = out.size();
        for (std::int32_t x = 0; x < spec.width; ++x) {
            const Colour c = patternAt(x, y);
            out.push_back(c.blue());
            out.push_back(c.green());
            out.push_back(c.red());
            if (spec.bits == 32) out.push_back(0xAA);
        }
        while (out.size() < start + stride) out.push_back(0);
    }
    return out;
}

Image patternImage(std::int32_t width, std::int32_t height) {
    Image image(width, height);
    for (std::int32_t y = 0; y < height; ++y) {
        for (std::int32_t x = 0; x < width; ++x) image.setPixel(x, y, patternAt(x, y));
    }
    return image;
}

TEST(Bmp, RoundTripPadsEveryRowToFourBytes) {
    for (std::int32_t width = 1; width <= 5; ++width) {
        SCOPED_TRACE("width " + std::to_string(width));
        const Image image = patternImage(width, 3);
        const std::vector<std::uint8_t> bytes = encodeBmp(image);
        const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
        ASSERT_EQ(bytes.size(), 54 + stride * 3);
        for (std::size_t row = 0; row < 3; ++row) {
            for (std::size_t pad = static_cast<std::size_t>(width) * 3; pad < stride; ++pad) {
                EXPECT_EQ(bytes[54 + row * stride + pad], 0);
            }
        }
        // Our writer and the hand-written file agree byte for byte on the pixels.
        const std::vector<std::uint8_t> reference = makeBmp({width, 3});
        EXPECT_TRUE(std::equal(bytes.begin() + 54, bytes.end(), reference.begin() + 54));

        std::string error;
        const std::optional<Image> decoded = decodeBmp(bytes, &error);
        ASSERT_TRUE(decoded) << error;
        EXPECT_EQ(*decoded, image);
    }
}

TEST(Bmp, ReadsBottomUpTopDownAnd32Bit) {
    struct Case {
        const char* name;
        BmpSpec spec;
        int depth;
    };
    const Case cases[] = {
        {"bottom-up 24-bit", {3, 4, 24}, 24},     {"top-down 24-bit", {3, -4, 24}, 24},
        {"bottom-up 32-bit", {3, 4, 32}, 32},     {"top-down 32-bit", {5, -2, 32}, 32},
        {"V5 header", {4, 2, 24, 0, 1, 124}, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        const std::optional<Image> image = decodeBmp(makeBmp(c.spec), &error);
        ASSERT_TRUE(image) << error;
        const std::int32_t height = c.spec.height < 0 ? -c.spec.height : c.spec.height;
        Image expected = patternImage(c.spec.width, height);
        expected.setBitsPerPixel(c.depth);
        EXPECT_EQ(*image, expected);
    }
}

TEST(Bmp, RefusesWhatItCannotRead) {
    std::vector<std::uint8_t> truncated = makeBmp({4, 4});
    truncated.pop_back();
    std::vector<std::uint8_t> headerOnly = makeBmp({4, 4});
    headerOnly.resize(30);
    std::vector<std::uint8_t> garbage(200);
    std::mt19937 random(7);
    for (auto& b : garbage) b = static_cast<std::uint8_t>(random());
    std::vector<std::uint8_t> pixelsInHeader = makeBmp({2, 2});
    pixelsInHeader[10] = 20;  // pixel data offset inside the info header

    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* messagePart;
    };
    const Case cases[] = {
        {"empty", {}, "not a BMP"},
        {"garbage", garbage, "not a BMP"},
        {"header cut short", headerOnly, "truncated"},
        {"last pixel missing", truncated, "truncated"},
        {"RLE8 compressed", makeBmp({4, 4, 8, 1}), "compression 1"},
        {"bit fields", makeBmp({4, 4, 32, 3}), "compression 3"},
        {"8-bit palettised", makeBmp({4, 4, 8}), "8 bits"},
        {"16-bit", makeBmp({4, 4, 16}), "16 bits"},
        {"two planes", makeBmp({4, 4, 24, 0, 2}), "planes"},
        {"OS/2 header", makeBmp({4, 4, 24, 0, 1, 12}), "header"},
        {"zero width", makeBmp({0, 4}), "outside"},
        {"zero height", makeBmp({4, 0}), "outside"},
        {"huge width", makeBmp({16385, 1}), "outside"},
        {"huge top-down height", makeBmp({1, -16385}), "outside"},
        {"most negative height", makeBmp({1, std::numeric_limits<std::int32_t>::min()}), "outside"},
        {"largest size, no pixels", makeBmp({16384, 16384}), "truncated"},
        {"pixels inside the header", pixelsInHeader, "offset"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(decodeBmp(c.bytes, &error));
        EXPECT_NE(error.find(c.messagePart), std::string::npos) << error;
        EXPECT_FALSE(decodeBmp(c.bytes));  // no error slot: still a clean refusal
    }
}

class BmpFile : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("ardwyn_bmp_test_" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    [[nodiscard]] std::string path(const std::string& name) const { return (dir_ / name).string(); }
    void writeRaw(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
        std::ofstream out(path(name), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }

    std::filesystem::path dir_;
};

TEST_F(BmpFile, WriteThenReadGivesTheSamePicture) {
    const Image image = patternImage(5, 7);
    std::string error;
    ASSERT_TRUE(writeBmp(path("p.bmp"), image, &error)) << error;
    const std::optional<Image> back = readBmp(path("p.bmp"), &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, image);
}

TEST_F(BmpFile, ReadIgnoresBytesAfterThePixels) {
    std::vector<std::uint8_t> bytes = makeBmp({3, -3});
    bytes.insert(bytes.end(), 100, 0xEE);
    writeRaw("tail.bmp", bytes);
    std::string error;
    const std::optional<Image> image = readBmp(path("tail.bmp"), &error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(*image, patternImage(3, 3));
}

TEST_F(BmpFile, ReadRefusesMissingTruncatedAndHugeFiles) {
    std::vector<std::uint8_t> cut = makeBmp({8, 8});
    cut.resize(cut.size() - 5);
    writeRaw("short.bmp", cut);
    writeRaw("huge.bmp", makeBmp({16384, -16384}));
    writeRaw("tiny.bmp", {'B'});
    for (const char* name : {"missing.bmp", "short.bmp", "huge.bmp", "tiny.bmp"}) {
        SCOPED_TRACE(name);
        std::string error;
        EXPECT_FALSE(readBmp(path(name), &error));
        EXPECT_FALSE(error.empty());
    }
}

TEST_F(BmpFile, WriteRefusesAnEmptyImageAndAnUnwritablePath) {
    std::string error;
    EXPECT_FALSE(writeBmp(path("empty.bmp"), Image(), &error));
    EXPECT_FALSE(error.empty());
    error.clear();
    EXPECT_FALSE(writeBmp(path("no/such/folder/p.bmp"), patternImage(2, 2), &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(encodeBmp(Image()).empty());
}

}  // namespace
}  // namespace ardwyn
