// What every headless window does by default: the system commands, erasing,
// the cursor and painting its plain look; each kind of window adds its own
// messages and look (headless_control.h). Also the pointer as the user moves
// and presses it.

#include "framework/headless/headless_control.h"
#include "framework/headless/image_surface.h"
#include "framework/wnd.h"

namespace ardwyn {

LResult HeadlessWindowSystem::defWindowProc(WindowId window, std::uint32_t message, WParam wp,
                                            LParam lp) {
    Window* w = find(window);
    if (w == nullptr) return 0;
    if (const std::optional<LResult> answer = controlOf(*w).message(*this, *w, message, wp, lp))
        return *answer;

    switch (message) {
        case msg::kSysCommand:
            if ((wp & 0xFFF0) == kScMinimize)
                showWindow(window, ShowCommand::Minimize);
            else if ((wp & 0xFFF0) == kScRestore)
                showWindow(window, ShowCommand::Restore);
            else if ((wp & 0xFFF0) == kScClose)
                sendMessage(window, msg::kClose, 0, 0);
            return 0;
        case msg::kPaint:
            defaultPaint(*w);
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
        default:
            return 0;
    }
}

void HeadlessWindowSystem::defaultPaint(const Window& w) {
    std::unique_ptr<DrawSurface> surface = beginPaint(w.id);
    CSurfaceDC dc(surface.get());
    if (w.font != nullptr) dc.SelectObject(w.font);
    dc.SetBkMode(BkMode::Transparent);
    dc.SetTextColor(w.enabled ? colours::black : plain_look::kGreyText);
    controlOf(w).paint(w, dc, clientRect(w.id));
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

}  // namespace ardwyn
