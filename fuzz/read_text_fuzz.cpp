// Number recognition on arbitrary small images and arbitrary rectangles,
// colours, tolerances and gaps.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_images.h"
#include "imaging/glyph_library.h"
#include "imaging/image_crop_source.h"
#include "imaging/text_recog.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ardwyn;
    FuzzedDataProvider input(data, size);
    const int font = input.ConsumeBool() ? FONT_STATS : FONT_ARMIES;
    const Rect rect = fuzz::consumeRect(input);
    const Colour ink = fuzz::consumeColour(input);
    const Colour paper = fuzz::consumeColour(input);
    const int tolerance = input.ConsumeIntegral<int>();
    const int gap = input.ConsumeIntegral<int>();
    const bool trim = input.ConsumeBool();
    const Image image = fuzz::consumeImage(input, 96, 48);
    if (!fuzz::cropIsCheap(rect)) return 0;

    const ImageCropSource source(image);
    TextRecog reader(source);
    reader.prepare(kNoWindow, 0, 0, font);
    const std::string text = reader.readText(rect, ink, paper, tolerance, gap, trim);
    (void)TextRecog::textToNumber(text);
    return 0;
}
