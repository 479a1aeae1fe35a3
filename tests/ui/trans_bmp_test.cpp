// Transparent drawing with white as the transparent colour, and the
// double-buffered paint context.

#include <gtest/gtest.h>

#include "framework/controls.h"
#include "framework/headless/image_surface.h"
#include "framework/headless_fixture.h"
#include "resources/ui/resource_ids.h"
#include "ui/buffer_dc.h"
#include "ui/skin_dialog.h"
#include "ui/trans_bmp.h"

namespace ardwyn {
namespace {

namespace ids = ui::ids;

const Colour kPaper = Colour::fromRgb(10, 120, 30);
const Colour kRed = Colour::fromRgb(200, 0, 0);

class TransBmp : public testing::HeadlessFixture {
  protected:
    CBitmap canvasBitmap;
    CDC dc;
    void SetUp() override {
        canvasBitmap.CreateFromImage(Image(8, 8, kPaper));
        ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
        dc.SelectObject(&canvasBitmap);
    }
    Image result() const { return canvasBitmap.pixels(); }
    const PaintLog& log() const { return dynamic_cast<ImageSurface&>(*dc.surface()).paintLog(); }
};

TEST_F(TransBmp, WhiteShowsTheDestinationEverythingElseThePicture) {
    struct Row {
        const char* name;
        Colour a, b;  // the picture's left and right halves
    };
    const Row rows[] = {
        {"no white", kRed, Colour::fromRgb(1, 2, 3)},
        {"all white", colours::white, colours::white},
        {"mixed", kRed, colours::white},
        {"near white is not white", Colour::fromRgb(254, 255, 255), colours::white},
    };
    for (const Row& r : rows) {
        ASSERT_TRUE(canvasBitmap.setPixels(Image(8, 8, kPaper)));
        Image picture(4, 2, r.a);
        for (int y = 0; y < 2; ++y) picture.setPixel(2, y, r.b), picture.setPixel(3, y, r.b);
        CTransBmp bmp;
        bmp.CreateFromImage(picture);
        bmp.draw(&dc, 3, 5);
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                Colour expected = kPaper;
                if (x >= 3 && x < 7 && y >= 5 && y < 7) {
                    const Colour p = picture.pixel(x - 3, y - 5);
                    if (p != colours::white) expected = p;
                }
                ASSERT_EQ(result().pixel(x, y), expected) << r.name << " at " << x << "," << y;
            }
        }
    }
}

TEST_F(TransBmp, DrawIsRecordedWithItsSourceAndPlace) {
    CTransBmp marker;
    ASSERT_TRUE(marker.LoadBitmap(ids::kMarkerBitmap));
    EXPECT_EQ(marker.size(), (Size{23, 23}));
    marker.draw(&dc, -12, -12);
    marker.drawStretched(&dc, 0, 0, 4, 4);
    ASSERT_EQ(log().size(), 2u);
    EXPECT_EQ(log()[0].kind, DrawOp::Kind::Transparent);
    EXPECT_EQ(log()[0].sourceId, ids::kMarkerBitmap);
    EXPECT_EQ(log()[0].destRect, (WindowRect{-12, -12, 11, 11}));
    EXPECT_EQ(log()[1].kind, DrawOp::Kind::TransparentStretched);
    EXPECT_EQ(log()[1].destRect, (WindowRect{0, 0, 4, 4}));
}

TEST_F(TransBmp, StretchedDrawScalesPictureAndMask) {
    Image picture(2, 2, colours::white);
    picture.setPixel(0, 0, kRed);
    CTransBmp bmp;
    bmp.CreateFromImage(picture);
    bmp.drawStretched(&dc, 0, 0, 4, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            const bool red = x < 2 && y < 2;
            EXPECT_EQ(result().pixel(x, y), red ? kRed : kPaper) << x << "," << y;
        }
    }
    EXPECT_EQ(result().pixel(5, 5), kPaper);
}

TEST_F(TransBmp, AnEmptyBitmapDrawsNothing) {
    CTransBmp empty;
    empty.draw(&dc, 0, 0);
    empty.drawStretched(&dc, 0, 0, 5, 5);
    EXPECT_EQ(result(), Image(8, 8, kPaper));
    EXPECT_TRUE(log().empty());
}

// --- Double buffering ------------------------------------------------------------------

class BufferedPanel : public CStatic {
  public:
    bool screenUntouchedDuringPaint = false;

  protected:
    void OnPaint() override {
        const Image before = windowSystem() ? canvasNow() : Image();
        {
            CBufferDC dc(this);
            CBitmap skin;
            skin.LoadBitmap(ids::kSkinBitmap);
            CDC memory;
            memory.CreateCompatibleDC(&dc);
            ScopedSelect<CBitmap> select(memory, &skin);
            const WindowRect client = dc.clientRect();
            dc.BitBlt(0, 0, client.width(), client.height(), &memory, 8, 11);
            dc.FillSolidRect(0, 0, 5, 5, kRed);
            screenUntouchedDuringPaint = canvasNow() == before;
        }
    }
    bool OnEraseBkgnd(CDC*) override { return false; }

  private:
    Image canvasNow() const {
        auto* headless = dynamic_cast<HeadlessWindowSystem*>(windowSystem());
        return headless ? headless->desktop().canvas(GetSafeHwnd()) : Image();
    }
};

TEST_F(TransBmp, BufferedPaintReachesTheWindowOnlyAtTheEnd) {
    CSkinDialog dialog(ids::kMainDialog, ids::kSkinBitmap, nullptr);
    ASSERT_TRUE(dialog.Create());
    BufferedPanel panel;
    ASSERT_TRUE(panel.SubclassDlgItem(ids::kPreviewPanel, &dialog));
    panel.Invalidate();
    system.pumpMessages();
    EXPECT_TRUE(panel.screenUntouchedDuringPaint);
    const PaintLog& ops = system.lastPaint(panel.GetSafeHwnd());
    ASSERT_EQ(ops.size(), 2u);  // the off-screen drawing, recorded as the panel's
    EXPECT_EQ(ops[0].sourceId, ids::kSkinBitmap);
    EXPECT_EQ(ops[0].sourceRect.topLeft(), (Point{8, 11}));
    EXPECT_EQ(ops[1].kind, DrawOp::Kind::Fill);
    const Image& canvas = desk.canvas(panel.GetSafeHwnd());
    EXPECT_EQ(canvas.pixel(0, 0), kRed);
    CBitmap skin;
    skin.LoadBitmap(ids::kSkinBitmap);
    EXPECT_EQ(canvas.pixel(50, 50), skin.pixels().pixel(58, 61));
}

}  // namespace
}  // namespace ardwyn
