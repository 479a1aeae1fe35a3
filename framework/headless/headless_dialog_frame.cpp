// A top-level dialog window: its close box and Escape mean Cancel, Return
// presses the default push button; it paints nothing of its own.

#include "framework/headless/headless_control.h"

namespace ardwyn {

namespace {

namespace styles = ui::styles;
namespace cls = ui::control_class;

void pressButton(HeadlessWindowSystem& system, WindowId dialog, int id) {
    system.sendMessage(dialog, msg::kCommand, makeWParam(id, kBnClicked),
                       static_cast<LParam>(system.dialogItem(dialog, id)));
}

// The default push button's id, else IDOK.
int defaultButton(const HeadlessWindowSystem& system, const HeadlessWindowSystem::Window& d) {
    int id = IDOK;
    for (const WindowId child : d.children) {
        if (system.className(child) == cls::kButton &&
            (system.style(child) & styles::kBsTypeMask) == styles::kBsDefPushButton)
            id = system.controlId(child);
    }
    return id;
}

class DialogFrame : public HeadlessWindowSystem::Control {
  public:
    std::optional<LResult> message(HeadlessWindowSystem& system, HeadlessWindowSystem::Window& w,
                                   std::uint32_t message, WParam wp, LParam) const override {
        switch (message) {
            case msg::kClose:
                pressButton(system, w.id, IDCANCEL);
                return 0;
            case msg::kKeyDown:
                if (wp == kVkEscape) {
                    pressButton(system, w.id, IDCANCEL);
                } else if (wp == kVkReturn) {
                    pressButton(system, w.id, defaultButton(system, w));
                }
                return 0;
            case msg::kPaint:
                system.beginPaint(w.id);  // validates; the frame has no look of its own
                return 0;
            default:
                return std::nullopt;
        }
    }
};

}  // namespace

const HeadlessWindowSystem::Control& dialogFrameControl() {
    static const DialogFrame unit;
    return unit;
}

}  // namespace ardwyn
