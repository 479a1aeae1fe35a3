#include "framework/headless/headless_control.h"

#include <string_view>

namespace ardwyn {

namespace cls = ui::control_class;

std::optional<LResult> HeadlessWindowSystem::Control::message(HeadlessWindowSystem&, Window&,
                                                              std::uint32_t, WParam, LParam) const {
    return std::nullopt;
}

void HeadlessWindowSystem::Control::paint(const Window&, CDC& dc, const WindowRect& client) const {
    plain_look::field(dc, client);
}

const HeadlessWindowSystem::Control& controlOf(const HeadlessWindowSystem::Window& w) {
    static const HeadlessWindowSystem::Control unknownClass;
    if (w.topLevel()) return dialogFrameControl();
    const std::string_view name = w.className;
    if (name == cls::kButton) return buttonControl();
    if (name == cls::kStatic) return staticControl();
    if (name == cls::kEdit) return editControl();
    if (name == cls::kComboBox) return comboBoxControl();
    if (name == cls::kTrackbar) return trackbarControl();
    return unknownClass;
}

namespace plain_look {

void frame(CDC& dc, const WindowRect& r, Colour c) {
    dc.FillSolidRect(r.left, r.top, r.width(), 1, c);
    dc.FillSolidRect(r.left, r.bottom - 1, r.width(), 1, c);
    dc.FillSolidRect(r.left, r.top, 1, r.height(), c);
    dc.FillSolidRect(r.right - 1, r.top, 1, r.height(), c);
}

void field(CDC& dc, const WindowRect& client) {
    const WindowRect& c = client;
    dc.FillSolidRect({c.left + 1, c.top + 1, c.right - 1, c.bottom - 1}, colours::white);
    frame(dc, c, kShadow);
}

}  // namespace plain_look

}  // namespace ardwyn
