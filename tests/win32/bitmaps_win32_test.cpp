// The framework's bitmaps on GDI: black ones made by size alone, and the
// drawing with white as the transparent colour, whose mask is such a
// bitmap of one bit per pixel.

#include <gtest/gtest.h>

#include "framework/gdi.h"
#include "framework/masked_copy.h"
#include "framework/win32/win32_window_system.h"
#include "framework/window_system.h"
#include "platform/win32/win32_platform.h"
#include "tests/framework/masked_image_case.h"

namespace ardwyn::test {
namespace {

const Colour kPaper = Colour::fromRgb(10, 120, 30);
const Colour kInk = Colour::fromRgb(200, 0, 0);

class GdiBitmaps : public ::testing::Test {
  protected:
    void SetUp() override { setWindowSystem(&system); }
    void TearDown() override { setWindowSystem(nullptr); }

    Win32Platform platform;
    Win32WindowSystem system{platform};
};

TEST_F(GdiBitmaps, BlankBitmapsAreBlackAtTheirSize) {
    const Size sizes[] = {{1, 1}, {17, 3}, {33, 2}, {761, 452}};
    for (const Size size : sizes) {
        for (const bool monochrome : {false, true}) {
            SCOPED_TRACE(testing::Message() << size.width << "x" << size.height
                                            << (monochrome ? " one-bit" : " colour"));
            CBitmap bitmap;
            ASSERT_TRUE(bitmap.CreateBitmap(size.width, size.height, monochrome ? 1 : 24));
            EXPECT_EQ(bitmap.size(), size);
            EXPECT_EQ(bitmap.isMonochrome(), monochrome);
            EXPECT_EQ(bitmap.pixels(), Image(size.width, size.height));
            // A one-bit bitmap takes white as well as black.
            Image half(size.width, size.height);
            for (std::int32_t x = 0; x < size.width; x += 2) half.setPixel(x, 0, colours::white);
            ASSERT_TRUE(bitmap.setPixels(half));
            EXPECT_EQ(bitmap.pixels(), half);
        }
    }
}

// A picture whose left half is red and right half white, drawn at its size
// and four times larger: the red covers, the white shows the paper.
TEST_F(GdiBitmaps, WhiteOfAMaskedPictureShowsWhatWasUnder) {
    Image picture(8, 8, colours::white);
    for (std::int32_t y = 0; y < 8; ++y) {
        for (std::int32_t x = 0; x < 4; ++x) picture.setPixel(x, y, kInk);
    }
    for (const int scale : {1, 4}) {
        SCOPED_TRACE(testing::Message() << "scale " << scale);
        CBitmap canvas;
        ASSERT_TRUE(canvas.CreateFromImage(Image(40, 40, kPaper)));
        CBitmap source;
        ASSERT_TRUE(source.CreateFromImage(picture));
        {
            CDC dc;
            ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
            ScopedSelect<CBitmap> selected(dc, &canvas);
            drawMasked(dc, WindowRect{2, 2, 2 + 8 * scale, 2 + 8 * scale}, source);
        }
        const Image out = canvas.pixels();
        // Away from the halves' border, where a scaled picture may blend.
        for (std::int32_t y = 2; y < 2 + 8 * scale; ++y) {
            for (std::int32_t x = 2; x < 2 + 3 * scale; ++x)
                ASSERT_EQ(out.pixel(x, y), kInk) << x << "," << y;
            for (std::int32_t x = 2 + 5 * scale; x < 2 + 8 * scale; ++x)
                ASSERT_EQ(out.pixel(x, y), kPaper) << x << "," << y;
        }
        EXPECT_EQ(out.pixel(0, 0), kPaper);
        EXPECT_EQ(out.pixel(39, 39), kPaper);
    }
}

// The one-bitmap drawing from an image gives the one-bit mask's pixels.
TEST_F(GdiBitmaps, MaskedImageDrawsAsTheOneBitMaskDoes) {
    expectMaskedImageDrawsAsTheOneBitMaskDoes();
}

}  // namespace
}  // namespace ardwyn::test
