// Number reading: one army label, and every label of a board.

#include <benchmark/benchmark.h>

#include <vector>

#include "imaging/crop_source.h"
#include "imaging/glyph_library.h"
#include "imaging/glyph_render.h"
#include "imaging/primitives.h"
#include "imaging/text_recog.h"

namespace ardwyn {
namespace {

class StillCapture : public CropSource {
  public:
    explicit StillCapture(Image image) : image_(std::move(image)) {}
    Image cropCapture(WindowId, const Rect& rect) const override { return cutRegion(image_, rect); }

  private:
    Image image_;
};

// The 21 x 14 army-count rectangle with `value` centred in it.
Rect drawArmyCount(Image& image, Point topLeft, int value) {
    const Rect rect{topLeft.x, topLeft.y, topLeft.x + 20, topLeft.y + 13};
    for (int y = rect.top; y <= rect.bottom; ++y)
        for (int x = rect.left; x <= rect.right; ++x) image.setPixelClipped(x, y, colours::white);
    const int width = numberWidth(value, FONT_ARMIES);
    drawNumber(image, {rect.left + (21 - width) / 2, rect.top + 2}, value, FONT_ARMIES,
               colours::black, colours::white);
    return rect;
}

int readArmies(const TextRecog& recog, const Rect& rect) {
    return TextRecog::textToNumber(
        recog.readText(rect, colours::black, colours::white, 65, 1, true));
}

void BM_ReadOneArmyLabel(benchmark::State& state) {
    Image image(21, 14, colours::white);
    const Rect rect = drawArmyCount(image, {0, 0}, 42);
    const StillCapture capture(std::move(image));
    TextRecog recog(capture);
    for (auto _ : state) {
        recog.prepare(1, 0, 0, FONT_ARMIES);
        benchmark::DoNotOptimize(readArmies(recog, rect));
    }
}
BENCHMARK(BM_ReadOneArmyLabel);

// 42 labels in a 7 x 6 grid over a board-sized picture, counts 1 to 42 plus 10.
void BM_ReadAllBoardLabels(benchmark::State& state) {
    Image board(800, 600, Colour::fromRgb(40, 90, 150));
    std::vector<Rect> rects;
    for (int n = 0; n < 42; ++n) {
        const Point at{40 + (n % 7) * 105, 40 + (n / 7) * 90};
        rects.push_back(drawArmyCount(board, at, n + 11));
    }
    const StillCapture capture(std::move(board));
    TextRecog recog(capture);
    for (auto _ : state) {
        int sum = 0;
        for (const Rect& rect : rects) {
            recog.prepare(1, 0, 0, FONT_ARMIES);
            sum += readArmies(recog, rect);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ReadAllBoardLabels);

}  // namespace
}  // namespace ardwyn
