// An edit box: its text on one line in a white field.

#include "framework/headless/headless_control.h"

namespace ardwyn {

namespace {

class Edit : public HeadlessWindowSystem::Control {
  public:
    void paint(const HeadlessWindowSystem::Window& w, CDC& dc,
               const WindowRect& client) const override {
        const WindowRect& c = client;
        plain_look::field(dc, c);
        dc.DrawText(w.text, {c.left + 3, c.top, c.right - 3, c.bottom},
                    text_format::kSingleLine | text_format::kVCenter);
    }
};

}  // namespace

const HeadlessWindowSystem::Control& editControl() {
    static const Edit unit;
    return unit;
}

}  // namespace ardwyn
