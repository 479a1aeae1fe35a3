// A button: push button, check box, radio button, group box or owner-drawn.
// Its check and pushed state, the pointer pressing and releasing it, the
// click (an automatic check box or radio button changes first) and its
// plain looks; an owner-drawn button asks its parent to draw it.

#include <algorithm>

#include "framework/headless/headless_control.h"
#include "framework/wnd.h"

namespace ardwyn {

namespace styles = ui::styles;
namespace cls = ui::control_class;

namespace {

bool isInside(const WindowRect& r, LParam clientPoint) {
    return r.left <= signedLo(clientPoint) && signedLo(clientPoint) < r.right &&
           r.top <= signedHi(clientPoint) && signedHi(clientPoint) < r.bottom;
}

void drawOwnerDrawn(HeadlessWindowSystem& system, const HeadlessWindowSystem::Window& w) {
    const WindowId parent = w.parent;  // kDrawItem may reach code that changes `w`
    std::unique_ptr<DrawSurface> surface = system.beginPaint(w.id);
    CSurfaceDC dc(surface.get());
    DrawItemInfo info;
    info.controlId = w.controlId;
    info.item = w.id;
    info.itemState = (w.pushed ? kOdsSelected : 0u) | (w.enabled ? 0u : kOdsDisabled) |
                     (system.focus() == w.id ? kOdsFocus : 0u);
    info.dc = &dc;
    info.itemRect = system.clientRect(w.id);
    system.sendMessage(parent, msg::kDrawItem, static_cast<WParam>(w.controlId),
                       reinterpret_cast<LParam>(&info));
}

class Button : public HeadlessWindowSystem::Control {
  public:
    std::optional<LResult> message(HeadlessWindowSystem& system, HeadlessWindowSystem::Window& w,
                                   std::uint32_t message, WParam wp, LParam lp) const override {
        switch (message) {
            case msg::kBmGetCheck:
                return w.check;
            case msg::kBmSetCheck:
                if (w.check != static_cast<int>(wp)) {
                    w.check = static_cast<int>(wp);
                    system.invalidate(w.id, nullptr, true);
                }
                return 0;
            case msg::kBmGetState:
                return w.check | (w.pushed ? kBstPushed : 0);
            case msg::kBmSetState:
                w.pushed = wp != 0;
                system.invalidate(w.id, nullptr, true);
                return 0;
            case msg::kBmSetStyle:
                w.style = (w.style & ~0xFFFFu) | static_cast<std::uint32_t>(wp & 0xFFFF);
                if (lp != 0) system.invalidate(w.id, nullptr, true);
                return 0;
            case msg::kBmSetImage:
                w.imageIcon = static_cast<int>(lp);
                system.invalidate(w.id, nullptr, true);
                return 0;
            case msg::kLButtonDown:
                if (w.kind() != styles::kBsGroupBox && w.enabled) {
                    w.pushed = true;
                    system.setCapture(w.id);
                    system.invalidate(w.id, nullptr, true);
                }
                return 0;
            case msg::kMouseMove:
                // Held down, the button looks pushed only while the pointer is over it.
                if (system.capture() == w.id && system.isLeftButtonDown()) {
                    const bool over = isInside(system.clientRect(w.id), lp);
                    if (over != w.pushed) {
                        w.pushed = over;
                        system.invalidate(w.id, nullptr, true);
                    }
                }
                return 0;
            case msg::kLButtonUp: {
                const WindowId button = w.id;
                const bool click = w.pushed;
                if (click) {
                    w.pushed = false;
                    system.invalidate(button, nullptr, true);
                }
                if (system.capture() == button) system.releaseCapture();
                if (click) system.clickButton(button);
                return 0;
            }
            case msg::kPaint:
                if (w.kind() != styles::kBsOwnerDraw) return std::nullopt;
                drawOwnerDrawn(system, w);
                return 0;
            default:
                return std::nullopt;
        }
    }

    void paint(const HeadlessWindowSystem::Window& w, CDC& dc,
               const WindowRect& client) const override {
        const WindowRect& c = client;
        const unsigned single = text_format::kSingleLine | text_format::kVCenter;
        switch (w.kind()) {
            case styles::kBsGroupBox:
                plain_look::frame(dc, {c.left, c.top + 6, c.right, c.bottom}, plain_look::kShadow);
                dc.DrawText(w.text, {c.left + 8, c.top, c.right, c.top + 13},
                            text_format::kSingleLine);
                return;
            case styles::kBsAutoCheckBox:
            case styles::kBsAutoRadioButton:
                plain_look::frame(dc, {c.left, c.top + 1, c.left + 12, c.top + 13}, colours::black);
                if (w.check == kBstChecked)
                    dc.FillSolidRect(c.left + 3, c.top + 4, 6, 6, colours::black);
                dc.DrawText(w.text, {c.left + 16, c.top, c.right, c.bottom}, single);
                return;
            default:
                plain_look::frame(
                    dc, c,
                    w.kind() == styles::kBsDefPushButton ? colours::black : plain_look::kShadow);
                if (w.pushed)
                    dc.FillSolidRect({c.left + 1, c.top + 1, c.right - 1, c.bottom - 1},
                                     plain_look::kShadow);
                if (w.imageIcon != 0)
                    dc.DrawIcon((c.right - 16) / 2, (c.bottom - 16) / 2, w.imageIcon);
                dc.DrawText(w.text, c, single | text_format::kCenter);
                return;
        }
    }
};

}  // namespace

const HeadlessWindowSystem::Control& buttonControl() {
    static const Button unit;
    return unit;
}

// --- Clicks and radio groups -----------------------------------------------------------

std::vector<WindowId> HeadlessWindowSystem::radioGroupOf(WindowId button) const {
    const Window* b = find(button);
    const Window* d = b ? find(b->parent) : nullptr;
    if (d == nullptr) return {};
    // The group runs from the last control at or before the button that
    // starts a group to the next one that does.
    const auto& kids = d->children;
    const auto at = std::find(kids.begin(), kids.end(), button);
    auto first = at;
    while (first != kids.begin()) {
        const Window* c = find(*first);
        if (c && (c->style & styles::kGroup) != 0) break;
        --first;
    }
    std::vector<WindowId> group;
    for (auto it = first; it != kids.end(); ++it) {
        const Window* c = find(*it);
        if (c == nullptr) continue;
        if (it != first && (c->style & styles::kGroup) != 0) break;
        if (c->className == cls::kButton && c->kind() == styles::kBsAutoRadioButton)
            group.push_back(*it);
    }
    return group;
}

bool HeadlessWindowSystem::clickButton(WindowId button) {
    Window* w = find(button);
    if (w == nullptr || w->className != cls::kButton || !w->enabled || !isVisible(button))
        return false;
    if (w->kind() == styles::kBsAutoCheckBox) {
        w->check = w->check == kBstChecked ? kBstUnchecked : kBstChecked;
        invalidate(button, nullptr, true);
    } else if (w->kind() == styles::kBsAutoRadioButton) {
        for (const WindowId other : radioGroupOf(button)) {
            if (Window* o = find(other)) {
                o->check = other == button ? kBstChecked : kBstUnchecked;
                invalidate(other, nullptr, true);
            }
        }
    }
    sendMessage(w->parent, msg::kCommand, makeWParam(w->controlId, kBnClicked),
                static_cast<LParam>(button));
    return true;
}

}  // namespace ardwyn
