// What headless windows do by default: dialog keyboard and close handling,
// the standard controls' messages, clicks and their plain looks.

#include <algorithm>

#include "framework/headless/headless_window.h"
#include "framework/headless/image_surface.h"
#include "framework/wnd.h"

namespace ardwyn {

namespace styles = ui::styles;
namespace cls = ui::control_class;

namespace {

const Colour kShadow = Colour::fromRgb(160, 160, 160);
const Colour kGreyText = Colour::fromRgb(109, 109, 109);

void frame(CDC& dc, const WindowRect& r, Colour c) {
    dc.FillSolidRect(r.left, r.top, r.width(), 1, c);
    dc.FillSolidRect(r.left, r.bottom - 1, r.width(), 1, c);
    dc.FillSolidRect(r.left, r.top, 1, r.height(), c);
    dc.FillSolidRect(r.right - 1, r.top, 1, r.height(), c);
}

}  // namespace

LResult HeadlessWindowSystem::defWindowProc(WindowId window, std::uint32_t message, WParam wp,
                                            LParam lp) {
    Window* w = find(window);
    if (w == nullptr) return 0;
    bool handled = false;
    const LResult result = controlMessage(*w, message, wp, lp, handled);
    if (handled) return result;

    switch (message) {
        case msg::kClose:
            if (w->topLevel()) {
                // A dialog treats its close box as Cancel.
                sendMessage(window, msg::kCommand, makeWParam(IDCANCEL, kBnClicked),
                            static_cast<LParam>(dialogItem(window, IDCANCEL)));
            }
            return 0;
        case msg::kSysCommand:
            if ((wp & 0xFFF0) == kScMinimize)
                showWindow(window, ShowCommand::Minimize);
            else if ((wp & 0xFFF0) == kScRestore)
                showWindow(window, ShowCommand::Restore);
            else if ((wp & 0xFFF0) == kScClose)
                sendMessage(window, msg::kClose, 0, 0);
            return 0;
        case msg::kKeyDown:
            if (w->topLevel() && wp == kVkEscape) {
                sendMessage(window, msg::kCommand, makeWParam(IDCANCEL, kBnClicked),
                            static_cast<LParam>(dialogItem(window, IDCANCEL)));
            } else if (w->topLevel() && wp == kVkReturn) {
                // The default push button's id, else IDOK.
                int id = IDOK;
                for (const WindowId child : w->children) {
                    const Window* c = find(child);
                    if (c && c->className == cls::kButton && c->kind() == styles::kBsDefPushButton)
                        id = c->controlId;
                }
                sendMessage(window, msg::kCommand, makeWParam(id, kBnClicked),
                            static_cast<LParam>(dialogItem(window, id)));
            }
            return 0;
        case msg::kPaint:
            defaultPaint(window);
            return 0;
        case msg::kEraseBkgnd:
        case msg::kIconEraseBkgnd:
            if (wp != 0) {
                auto* dc = reinterpret_cast<CDC*>(wp);
                dc->FillSolidRect(clientRect(window), kFaceColour);
            }
            return 1;
        case msg::kSetCursor:
            setCursor(kArrowCursor);
            return 1;
        case msg::kLButtonDown:
            if (w->className == cls::kButton && w->kind() != styles::kBsGroupBox && w->enabled) {
                w->pushed = true;
                setCapture(window);
                invalidate(window, nullptr, true);
            }
            return 0;
        case msg::kMouseMove:
            if (w->className == cls::kButton && capture_ == window && leftDown_) {
                const WindowRect c = clientRect(window);
                const bool over = c.left <= signedLo(lp) && signedLo(lp) < c.right &&
                                  c.top <= signedHi(lp) && signedHi(lp) < c.bottom;
                if (over != w->pushed) {
                    w->pushed = over;
                    invalidate(window, nullptr, true);
                }
            }
            return 0;
        case msg::kLButtonUp:
            if (w->className == cls::kButton) {
                const bool click = w->pushed;
                if (click) {
                    w->pushed = false;
                    invalidate(window, nullptr, true);
                }
                if (capture_ == window) releaseCapture();
                if (click) clickButton(window);
            }
            return 0;
        default:
            return 0;
    }
}

LResult HeadlessWindowSystem::controlMessage(Window& w, std::uint32_t message, WParam wp, LParam lp,
                                             bool& handled) {
    handled = true;
    switch (message) {
        case msg::kBmGetCheck:
            return w.check;
        case msg::kBmSetCheck:
            if (w.check != static_cast<int>(wp)) {
                w.check = static_cast<int>(wp);
                invalidate(w.id, nullptr, true);
            }
            return 0;
        case msg::kBmGetState:
            return w.check | (w.pushed ? kBstPushed : 0);
        case msg::kBmSetState:
            w.pushed = wp != 0;
            invalidate(w.id, nullptr, true);
            return 0;
        case msg::kBmSetStyle:
            w.style = (w.style & ~0xFFFFu) | static_cast<std::uint32_t>(wp & 0xFFFF);
            if (lp != 0) invalidate(w.id, nullptr, true);
            return 0;
        case msg::kBmSetImage:
            w.imageIcon = static_cast<int>(lp);
            invalidate(w.id, nullptr, true);
            return 0;
        case msg::kCbAddString:
            if (lp == 0) return kCbErr;
            w.items.emplace_back(reinterpret_cast<const char*>(lp));
            return static_cast<LResult>(w.items.size() - 1);
        case msg::kCbGetCount:
            return static_cast<LResult>(w.items.size());
        case msg::kCbGetCurSel:
            return w.curSel;
        case msg::kCbGetLbTextLen: {
            const auto i = static_cast<std::size_t>(wp);
            return i < w.items.size() ? static_cast<LResult>(w.items[i].size()) : kCbErr;
        }
        case msg::kCbGetLbText: {
            const auto i = static_cast<std::size_t>(wp);
            if (i >= w.items.size() || lp == 0) return kCbErr;
            const std::string& item = w.items[i];
            char* out = reinterpret_cast<char*>(lp);
            std::copy(item.begin(), item.end(), out);
            out[item.size()] = '\0';
            return static_cast<LResult>(item.size());
        }
        case msg::kCbResetContent:
            w.items.clear();
            w.curSel = -1;
            return 0;
        case msg::kCbSetCurSel: {
            const auto index = static_cast<std::intptr_t>(wp);
            const bool valid = index >= 0 && index < static_cast<std::intptr_t>(w.items.size());
            w.curSel = valid ? static_cast<int>(index) : -1;
            invalidate(w.id, nullptr, true);
            return valid ? w.curSel : kCbErr;
        }
        case msg::kTbmGetPos:
            return w.pos;
        case msg::kTbmGetRangeMin:
            return w.rangeMin;
        case msg::kTbmGetRangeMax:
            return w.rangeMax;
        case msg::kTbmSetPos:
            w.pos = std::clamp(static_cast<int>(lp), w.rangeMin, std::max(w.rangeMin, w.rangeMax));
            if (wp != 0) invalidate(w.id, nullptr, true);
            return 0;
        case msg::kTbmSetRange:
            w.rangeMin = signedLo(lp);
            w.rangeMax = signedHi(lp);
            w.pos = std::clamp(w.pos, w.rangeMin, std::max(w.rangeMin, w.rangeMax));
            if (wp != 0) invalidate(w.id, nullptr, true);
            return 0;
        case msg::kTbmSetTicFreq:
            w.ticFreq = static_cast<int>(wp);
            return 0;
        case msg::kTbmGetTicFreq:
            return w.ticFreq;
        default:
            handled = false;
            return 0;
    }
}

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

// --- Pointer ------------------------------------------------------------------------

WindowId HeadlessWindowSystem::mouseTarget() const {
    if (capture_ != kNoWindow) return capture_;
    const WindowId hit = windowFromPoint(desktop_.cursorPos());
    return find(hit) ? hit : kNoWindow;
}

void HeadlessWindowSystem::mouseMessage(std::uint32_t message, WParam flags) {
    const WindowId target = mouseTarget();
    if (target == kNoWindow) return;
    // A window behind a modal dialog gets no mouse input.
    WindowId top = target;
    while (const Window* w = find(top)) {
        if (w->topLevel()) break;
        top = w->parent;
    }
    if (!isEnabled(top)) return;
    if (capture_ == kNoWindow) {
        const WindowId hit = windowFromPoint(desktop_.cursorPos());
        sendMessage(target, msg::kSetCursor, static_cast<WParam>(hit),
                    makeLParam(1, static_cast<int>(message)));
    }
    const Point p = screenToClient(target, desktop_.cursorPos());
    sendMessage(target, message, flags, makeLParam(p.x, p.y));
    settle();
}

void HeadlessWindowSystem::movePointer(Point screen) {
    desktop_.setCursorPos(screen);
    mouseMessage(msg::kMouseMove, leftDown_ ? kMkLButton : 0);
}

void HeadlessWindowSystem::pressLeftButton() {
    leftDown_ = true;
    desktop_.setPhysicalButtonDown(PhysicalButton::Left, true);
    mouseMessage(msg::kLButtonDown, kMkLButton);
}

void HeadlessWindowSystem::releaseLeftButton() {
    leftDown_ = false;
    desktop_.setPhysicalButtonDown(PhysicalButton::Left, false);
    mouseMessage(msg::kLButtonUp, 0);
}

// --- Plain looks ---------------------------------------------------------------------

void HeadlessWindowSystem::defaultPaint(WindowId window) {
    Window* w = find(window);
    if (w == nullptr) return;
    const WindowId parentId = w->parent;
    const bool ownerDraw = w->className == cls::kButton && w->kind() == styles::kBsOwnerDraw;
    if (ownerDraw) {
        // The parent draws an owner-drawn button; kErase is not needed for that.
        std::unique_ptr<DrawSurface> surface = beginPaint(window);
        CSurfaceDC dc(surface.get());
        DrawItemInfo info;
        info.controlId = w->controlId;
        info.item = window;
        info.itemState = (w->pushed ? kOdsSelected : 0u) | (w->enabled ? 0u : kOdsDisabled) |
                         (focus_ == window ? kOdsFocus : 0u);
        info.dc = &dc;
        info.itemRect = clientRect(window);
        sendMessage(parentId, msg::kDrawItem, static_cast<WParam>(w->controlId),
                    reinterpret_cast<LParam>(&info));
        return;
    }
    std::unique_ptr<DrawSurface> surface = beginPaint(window);
    CSurfaceDC dc(surface.get());
    if (w->topLevel()) return;
    if (w->font != nullptr) dc.SelectObject(w->font);
    const WindowRect c = clientRect(window);
    dc.SetBkMode(BkMode::Transparent);
    dc.SetTextColor(w->enabled ? colours::black : kGreyText);
    const std::string& text = w->text;
    const unsigned single = text_format::kSingleLine | text_format::kVCenter;
    if (w->className == cls::kButton) {
        switch (w->kind()) {
            case styles::kBsGroupBox:
                frame(dc, {c.left, c.top + 6, c.right, c.bottom}, kShadow);
                dc.DrawText(text, {c.left + 8, c.top, c.right, c.top + 13},
                            text_format::kSingleLine);
                return;
            case styles::kBsAutoCheckBox:
            case styles::kBsAutoRadioButton:
                frame(dc, {c.left, c.top + 1, c.left + 12, c.top + 13}, colours::black);
                if (w->check == kBstChecked)
                    dc.FillSolidRect(c.left + 3, c.top + 4, 6, 6, colours::black);
                dc.DrawText(text, {c.left + 16, c.top, c.right, c.bottom}, single);
                return;
            default:
                frame(dc, c, w->kind() == styles::kBsDefPushButton ? colours::black : kShadow);
                if (w->pushed)
                    dc.FillSolidRect({c.left + 1, c.top + 1, c.right - 1, c.bottom - 1}, kShadow);
                if (w->imageIcon != 0)
                    dc.DrawIcon((c.right - 16) / 2, (c.bottom - 16) / 2, w->imageIcon);
                dc.DrawText(text, c, single | text_format::kCenter);
                return;
        }
    }
    if (w->className == cls::kStatic) {
        if ((w->style & 0x1F) == styles::kSsIcon) {
            if (w->imageIcon != 0) dc.DrawIcon(0, 0, w->imageIcon);
            return;
        }
        const unsigned align = (w->style & 0x1F) == styles::kSsCenter ? text_format::kCenter : 0;
        dc.DrawText(text, c, align);
        return;
    }
    dc.FillSolidRect({c.left + 1, c.top + 1, c.right - 1, c.bottom - 1}, colours::white);
    frame(dc, c, kShadow);
    if (w->className == cls::kComboBox) {
        const std::string shown = w->curSel >= 0 && w->curSel < static_cast<int>(w->items.size())
                                      ? w->items[static_cast<std::size_t>(w->curSel)]
                                      : std::string();
        dc.DrawText(shown, {c.left + 3, c.top, c.right - 3, std::min(c.bottom, 21)}, single);
    } else if (w->className == cls::kEdit) {
        dc.DrawText(text, {c.left + 3, c.top, c.right - 3, c.bottom}, single);
    } else if (w->className == cls::kTrackbar) {
        const int span = std::max(1, w->rangeMax - w->rangeMin);
        const int x = c.left + 5 + (c.width() - 10) * (w->pos - w->rangeMin) / span;
        dc.FillSolidRect(c.left + 5, c.bottom / 2, c.width() - 10, 2, kShadow);
        dc.FillSolidRect(x - 2, c.top + 2, 5, c.height() - 4, colours::black);
    }
}

}  // namespace ardwyn
