#pragma once
// A case run on each drawing backend (headless and GDI), with the backend's
// window system set.

#include <gtest/gtest.h>

#include "framework/gdi.h"
#include "framework/masked_copy.h"

namespace ardwyn::test {

// A picture with white in places, of many colours, over a background of many
// colours: the one-bitmap drawing from the image gives exactly the pixels of
// the drawing with a one-bit mask, at the picture's size, shrunk (as the
// preview is) and enlarged.
inline void expectMaskedImageDrawsAsTheOneBitMaskDoes() {
    Image picture(76, 45);
    for (std::int32_t y = 0; y < picture.height(); ++y) {
        for (std::int32_t x = 0; x < picture.width(); ++x) {
            const bool white = (x / 5 + y / 4) % 3 == 0;
            picture.setPixel(x, y,
                             white ? colours::white
                                   : Colour::fromRgb(static_cast<std::uint8_t>(x * 3),
                                                     static_cast<std::uint8_t>(y * 5),
                                                     static_cast<std::uint8_t>(255 - x - y)));
        }
    }
    Image paper(200, 120);
    for (std::int32_t y = 0; y < paper.height(); ++y) {
        for (std::int32_t x = 0; x < paper.width(); ++x)
            paper.setPixel(x, y,
                           Colour::fromRgb(static_cast<std::uint8_t>(x + y),
                                           static_cast<std::uint8_t>(255 - x), 90));
    }
    const WindowRect dests[] = {
        {3, 4, 3 + 76, 4 + 45}, {5, 2, 5 + 21, 2 + 16}, {1, 1, 1 + 152, 1 + 90}, {0, 0, 1, 1}};
    for (const WindowRect& dest : dests) {
        SCOPED_TRACE(::testing::Message() << dest.width() << "x" << dest.height());
        Image drawn[2];
        for (int way = 0; way < 2; ++way) {
            CBitmap canvas;
            ASSERT_TRUE(canvas.CreateFromImage(paper));
            CBitmap source;
            ASSERT_TRUE(source.CreateFromImage(picture));
            {
                CDC dc;
                ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
                ScopedSelect<CBitmap> selected(dc, &canvas);
                if (way == 0) {
                    drawMasked(dc, dest, source);
                } else {
                    ASSERT_TRUE(drawMaskedImage(dc, dest, picture, 0));
                }
            }
            drawn[way] = canvas.pixels();
        }
        if (dest.width() > 1) {
            EXPECT_NE(drawn[0], paper);  // the drawing shows
        }
        EXPECT_EQ(drawn[1], drawn[0]);
    }
}

}  // namespace ardwyn::test
