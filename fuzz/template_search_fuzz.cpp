// Template search and the colour primitives on arbitrary small images,
// rectangles, tolerances and percentages: the fast searches must agree with
// the plain reference scans, and no rectangle reads outside the image.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz/fuzz_images.h"
#include "imaging/image_crop_source.h"
#include "imaging/primitives.h"
#include "imaging/template_library.h"
#include "imaging/window_ops.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ardwyn;
    static const TemplateLibrary library = [] {
        TemplateLibrary small;
        small.set(1, Image(3, 2, Colour::fromRgb(10, 20, 30)));
        return small;
    }();
    FuzzedDataProvider input(data, size);
    const int tolerance =
        input.ConsumeBool() ? input.ConsumeIntegral<int>() : input.ConsumeIntegralInRange(-2, 260);
    const int percent =
        input.ConsumeBool() ? input.ConsumeIntegral<int>() : input.ConsumeIntegralInRange(-5, 105);
    const Rect rect = fuzz::consumeRect(input);
    const Colour colour = fuzz::consumeColour(input);
    const bool fromBottom = input.ConsumeBool();
    const Image templ = fuzz::consumeImage(input, 8, 6);
    const Image region = fuzz::consumeImage(input, 40, 24);

    Point fast{-7, -7}, plain{-7, -7};
    if (matchTemplate(region, templ, tolerance, fast) !=
            matchTemplateReference(region, templ, tolerance, plain) ||
        fast != plain) {
        std::abort();
    }
    fast = plain = Point{-7, -7};
    if (matchTemplateFuzzy(region, templ, tolerance, percent, fast) !=
            matchTemplateFuzzyReference(region, templ, tolerance, percent, plain) ||
        fast != plain) {
        std::abort();
    }

    Point found = Point::none();
    (void)findColour(region, colour, rect, fromBottom, tolerance, found);
    if (!found.isNone() &&
        (found.x < 0 || found.y < 0 || found.x >= region.width() || found.y >= region.height())) {
        std::abort();
    }
    if (!fuzz::cropIsCheap(rect)) return 0;
    if (countColourIn(region, colour, rect, tolerance) !=
        countColour(cutRegion(region, rect), colour, tolerance)) {
        std::abort();
    }
    const ImageCropSource source(region);
    Point centre;
    (void)findTemplate(source, library, kNoWindow, 1, rect, tolerance, centre);
    (void)findTemplateFuzzy(source, library, kNoWindow, 1, rect, tolerance, percent, centre);
    return 0;
}
