// The BMP reader on arbitrary bytes; whatever it accepts must survive a
// write and a second read unchanged.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "imaging/bmp.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ardwyn;
    const auto image = decodeBmp(std::span(data, size));
    if (!image) return 0;
    const auto again = decodeBmp(encodeBmp(*image));
    if (!again || again->size() != image->size()) std::abort();
    for (std::int32_t y = 0; y < image->height(); ++y) {
        for (std::int32_t x = 0; x < image->width(); ++x) {
            if (again->pixel(x, y) != image->pixel(x, y)) std::abort();
        }
    }
    return 0;
}
