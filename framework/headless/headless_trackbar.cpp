// A trackbar: its range, position and tick frequency, and a thumb on a
// groove in a white field.

#include "framework/headless/headless_control.h"

#include <algorithm>

namespace ardwyn {

namespace {

class Trackbar : public HeadlessWindowSystem::Control {
  public:
    std::optional<LResult> message(HeadlessWindowSystem& system, HeadlessWindowSystem::Window& w,
                                   std::uint32_t message, WParam wp, LParam lp) const override {
        switch (message) {
            case msg::kTbmGetPos:
                return w.pos;
            case msg::kTbmGetRangeMin:
                return w.rangeMin;
            case msg::kTbmGetRangeMax:
                return w.rangeMax;
            case msg::kTbmSetPos:
                w.pos =
                    std::clamp(static_cast<int>(lp), w.rangeMin, std::max(w.rangeMin, w.rangeMax));
                if (wp != 0) system.invalidate(w.id, nullptr, true);
                return 0;
            case msg::kTbmSetRange:
                w.rangeMin = signedLo(lp);
                w.rangeMax = signedHi(lp);
                w.pos = std::clamp(w.pos, w.rangeMin, std::max(w.rangeMin, w.rangeMax));
                if (wp != 0) system.invalidate(w.id, nullptr, true);
                return 0;
            case msg::kTbmSetTicFreq:
                w.ticFreq = static_cast<int>(wp);
                return 0;
            case msg::kTbmGetTicFreq:
                return w.ticFreq;
            default:
                return std::nullopt;
        }
    }

    void paint(const HeadlessWindowSystem::Window& w, CDC& dc,
               const WindowRect& client) const override {
        const WindowRect& c = client;
        plain_look::field(dc, c);
        const int span = std::max(1, w.rangeMax - w.rangeMin);
        const int x = c.left + 5 + (c.width() - 10) * (w.pos - w.rangeMin) / span;
        dc.FillSolidRect(c.left + 5, c.bottom / 2, c.width() - 10, 2, plain_look::kShadow);
        dc.FillSolidRect(x - 2, c.top + 2, 5, c.height() - 4, colours::black);
    }
};

}  // namespace

const HeadlessWindowSystem::Control& trackbarControl() {
    static const Trackbar unit;
    return unit;
}

}  // namespace ardwyn
