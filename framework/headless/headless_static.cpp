// A static control: its text, left or centred, or its icon.

#include "framework/headless/headless_control.h"

namespace ardwyn {

namespace {

namespace styles = ui::styles;

class Static : public HeadlessWindowSystem::Control {
  public:
    void paint(const HeadlessWindowSystem::Window& w, CDC& dc,
               const WindowRect& client) const override {
        const std::uint32_t kind = w.style & 0x1F;
        if (kind == styles::kSsIcon) {
            if (w.imageIcon != 0) dc.DrawIcon(0, 0, w.imageIcon);
            return;
        }
        dc.DrawText(w.text, client, kind == styles::kSsCenter ? text_format::kCenter : 0);
    }
};

}  // namespace

const HeadlessWindowSystem::Control& staticControl() {
    static const Static unit;
    return unit;
}

}  // namespace ardwyn
