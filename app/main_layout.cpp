#include "app/main_layout.h"

namespace ardwyn {

HighDpiLayout highDpiLayout(Size dpi, Size skin) {
    HighDpiLayout layout;
    // Summed in 64 bits: a screen reporting absurd values must not overflow.
    const long long sum = static_cast<long long>(dpi.width) + dpi.height;
    layout.dpi = static_cast<int>(sum / 2);
    if (layout.dpi <= kBaseDpi) return layout;
    layout.enlarge = true;
    const double heightFactor = layout.dpi > 144 ? 1.39 : layout.dpi > 120 ? 1.21 : 1.18;
    layout.windowSize = Size{static_cast<std::int32_t>(skin.width * 1.03),
                             static_cast<std::int32_t>(skin.height * heightFactor)};
    return layout;
}

}  // namespace ardwyn
