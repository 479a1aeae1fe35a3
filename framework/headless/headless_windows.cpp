// Headless windows: creation from templates, state, geometry, focus and capture.

#include <algorithm>

#include "framework/headless/headless_window.h"
#include "framework/headless/image_surface.h"
#include "framework/wnd.h"
#include "painting/block_font.h"

namespace ardwyn {

namespace styles = ui::styles;

HeadlessWindowSystem::HeadlessWindowSystem(SimDesktop& desktop) : desktop_(desktop) {
    setWindowSystem(this);
}

HeadlessWindowSystem::~HeadlessWindowSystem() {
    desktop_.setIdleHook({});
    if (windowSystem() == this) setWindowSystem(nullptr);
}

HeadlessWindowSystem::Window* HeadlessWindowSystem::find(WindowId window) {
    const auto it = windows_.find(window);
    return it == windows_.end() ? nullptr : it->second.get();
}

const HeadlessWindowSystem::Window* HeadlessWindowSystem::find(WindowId window) const {
    const auto it = windows_.find(window);
    return it == windows_.end() ? nullptr : it->second.get();
}

WindowRect HeadlessWindowSystem::insets(const Window& w) const {
    if (!w.topLevel()) return {};
    return {kFrame, kFrame + kCaption + (w.menuId != 0 ? kMenuBar : 0), kFrame, kFrame};
}

WindowId HeadlessWindowSystem::createDialog(const ui::DialogTemplate& dialog, WindowId parentId) {
    const Size client = ui::dialogClientPixels(dialog);
    auto w = std::make_unique<Window>();
    w->className = dialog.windowClass.empty() ? std::string("#32770") : dialog.windowClass;
    w->style = dialog.style & ~styles::kVisible;
    w->exStyle = dialog.exStyle;
    w->text = dialog.caption;
    w->menuId = dialog.menuId;
    // A dialog's owner is the top-level window of the parent it was given.
    WindowId owner = parentId;
    while (const Window* p = find(owner)) {
        if (p->topLevel()) break;
        owner = p->parent;
    }
    w->owner = find(owner) ? owner : kNoWindow;
    const WindowRect in = insets(*w);
    const int width = client.width + in.left + in.right;
    const int height = client.height + in.top + in.bottom;
    // An owned dialog opens at its owner's client-area origin, as the
    // system's dialogs do; one without an owner in the middle of the screen.
    const Size screen = desktop_.screenSize();
    const Point origin = w->owner != kNoWindow ? clientToScreen(w->owner, Point{0, 0})
                                               : Point{std::max(0, (screen.width - width) / 2),
                                                       std::max(0, (screen.height - height) / 2)};
    const int x = origin.x;
    const int y = origin.y;

    WindowSpec spec;
    spec.className = w->className;
    spec.title = w->text;
    spec.rect = {x, y, x + width, y + height};
    spec.owner = w->owner;
    spec.visible = false;
    spec.fill = kFaceColour;
    const WindowId id = desktop_.createWindow(spec);
    if (id == kNoWindow) return kNoWindow;
    w->id = id;
    windows_[id] = std::move(w);
    paintNonClient(id);

    for (const ui::ControlTemplate& control : dialog.controls) createControl(id, control);

    sendSize(id);
    if (sendMessage(id, msg::kInitDialog, 0, 0) != 0) {
        // The default focus: the first visible, enabled tab stop.
        if (Window* d = find(id)) {
            for (const WindowId child : d->children) {
                const Window* c = find(child);
                if (c && c->enabled && (c->style & styles::kTabStop) != 0 &&
                    (c->style & styles::kVisible) != 0) {
                    setFocus(child);
                    break;
                }
            }
        }
    }
    if ((dialog.style & styles::kVisible) != 0) showWindow(id, ShowCommand::Show);
    return isWindow(id) ? id : kNoWindow;
}

WindowId HeadlessWindowSystem::createControl(WindowId dialog, const ui::ControlTemplate& control) {
    Window* d = find(dialog);
    if (d == nullptr) return kNoWindow;
    const WindowRect r = ui::controlPixels(control);
    const Point origin = clientToScreen(dialog, r.topLeft());
    WindowSpec spec;
    spec.className = control.className;
    spec.title = control.text;
    spec.rect = {origin.x, origin.y, origin.x + r.width(), origin.y + r.height()};
    spec.parent = dialog;
    spec.visible = (control.style & styles::kVisible) != 0;
    spec.fill = kFaceColour;
    const WindowId id = desktop_.createWindow(spec);
    if (id == kNoWindow) return kNoWindow;
    auto w = std::make_unique<Window>();
    w->id = id;
    w->parent = dialog;
    w->controlId = control.id;
    w->className = control.className;
    w->style = control.style;
    w->text = control.text;
    w->enabled = (control.style & styles::kDisabled) == 0;
    w->items = control.items;
    w->imageIcon = control.iconId;
    w->dirty = true;
    w->erase = true;
    w->dirtyRect = {0, 0, r.width(), r.height()};
    d->children.push_back(id);
    windows_[id] = std::move(w);
    return id;
}

void HeadlessWindowSystem::paintNonClient(WindowId window) {
    const Window* w = find(window);
    if (w == nullptr || !w->topLevel()) return;
    Image& canvas = desktop_.canvas(window);
    const WindowRect in = insets(*w);
    const Colour caption = Colour::fromRgb(0, 84, 166);
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const bool frame = x < in.left || x >= canvas.width() - in.right ||
                               y >= canvas.height() - in.bottom || y < kFrame;
            if (frame || y < kFrame + kCaption) {
                canvas.setPixel(x, y, caption);
            } else if (y < in.top) {
                canvas.setPixel(x, y, colours::white);  // the menu bar
            }
        }
    }
    // The caption and the menu bar's words, in the block font.
    const int textTop = kFrame + (kCaption - paint::kBlockGlyphHeight) / 2;
    paint::drawBlockText(canvas, {kFrame + 5, textTop}, w->text, colours::white);
    const ui::MenuTemplate* menu = w->menuId != 0 ? ui::findMenuTemplate(w->menuId) : nullptr;
    if (menu == nullptr) return;
    int x = in.left + 6;
    for (const ui::MenuItem& item : menu->items) {
        std::string words = item.text;
        std::erase(words, '&');  // the access key's mark
        paint::drawBlockText(canvas, {x, textTop + kCaption}, words, colours::black);
        x += paint::blockTextWidth(words) + 12;
    }
}

void HeadlessWindowSystem::destroyWindow(WindowId window) {
    Window* w = find(window);
    if (w == nullptr) return;
    // Owned dialogs go first, as the system destroys owned windows with their owner.
    std::vector<WindowId> owned;
    for (const auto& [id, other] : windows_) {
        if (other->owner == window) owned.push_back(id);
    }
    for (const WindowId id : owned) destroyWindow(id);
    const std::vector<WindowId> kids = w->children;
    sendMessage(window, msg::kDestroy, 0, 0);
    for (const WindowId child : kids) destroyWindow(child);
    sendMessage(window, msg::kNcDestroy, 0, 0);
    removeWindow(window);
}

void HeadlessWindowSystem::removeWindow(WindowId window) {
    Window* w = find(window);
    if (w == nullptr) return;
    if (Window* p = find(w->parent)) std::erase(p->children, window);
    std::erase_if(timers_, [window](const Timer& t) { return t.window == window; });
    if (focus_ == window) focus_ = kNoWindow;
    if (capture_ == window) capture_ = kNoWindow;
    if (active_ == window) active_ = w->owner;
    for (auto it = trayIcons_.begin(); it != trayIcons_.end();) {
        it = it->first.first == window ? trayIcons_.erase(it) : std::next(it);
    }
    windows_.erase(window);
    desktop_.destroyWindow(window);
}

bool HeadlessWindowSystem::isWindow(WindowId window) const {
    return find(window) != nullptr;
}

WindowId HeadlessWindowSystem::dialogItem(WindowId dialog, int controlId) const {
    const Window* d = find(dialog);
    if (d == nullptr) return kNoWindow;
    for (const WindowId child : d->children) {
        const Window* c = find(child);
        if (c && c->controlId == controlId) return child;
    }
    return kNoWindow;
}

int HeadlessWindowSystem::controlId(WindowId window) const {
    const Window* w = find(window);
    return w ? w->controlId : 0;
}

WindowId HeadlessWindowSystem::parent(WindowId window) const {
    const Window* w = find(window);
    return w ? w->parent : kNoWindow;
}

std::vector<WindowId> HeadlessWindowSystem::children(WindowId window) const {
    const Window* w = find(window);
    return w ? w->children : std::vector<WindowId>{};
}

std::string HeadlessWindowSystem::className(WindowId window) const {
    const Window* w = find(window);
    return w ? w->className : std::string();
}

void HeadlessWindowSystem::setWindowText(WindowId window, const std::string& text) {
    Window* w = find(window);
    if (w == nullptr) return;
    w->text = text;
    desktop_.setTitle(window, text);
    if (w->topLevel()) {
        paintNonClient(window);
    } else {
        invalidate(window, nullptr, true);
    }
}

std::string HeadlessWindowSystem::windowText(WindowId window) const {
    const Window* w = find(window);
    return w ? w->text : std::string();
}

std::uint32_t HeadlessWindowSystem::style(WindowId window) const {
    const Window* w = find(window);
    if (w == nullptr) return 0;
    std::uint32_t s = w->style & ~(styles::kVisible | styles::kDisabled);
    if (desktop_.isVisible(window)) s |= styles::kVisible;
    if (!w->enabled) s |= styles::kDisabled;
    return s;
}

void HeadlessWindowSystem::setStyle(WindowId window, std::uint32_t style) {
    Window* w = find(window);
    if (w == nullptr) return;
    w->style = style;
    w->enabled = (style & styles::kDisabled) == 0;
}

void HeadlessWindowSystem::showWindow(WindowId window, ShowCommand command) {
    Window* w = find(window);
    if (w == nullptr) return;
    switch (command) {
        case ShowCommand::Hide:
            desktop_.setVisible(window, false);
            if (focus_ == window) focus_ = kNoWindow;
            if (capture_ == window) releaseCapture();
            if (active_ == window) active_ = kNoWindow;
            return;
        case ShowCommand::Minimize:
        case ShowCommand::ShowMinimized:
            desktop_.setVisible(window, true);
            if (!desktop_.isMinimised(window)) {
                desktop_.setMinimised(window, true);
                sendMessage(window, msg::kSize, kSizeMinimized, 0);
            }
            if (active_ == window) active_ = kNoWindow;
            return;
        case ShowCommand::Restore:
        case ShowCommand::ShowNormal:
        case ShowCommand::Show: {
            const bool wasMinimised = desktop_.isMinimised(window);
            const bool restore = command != ShowCommand::Show;
            desktop_.setVisible(window, true);
            if (restore && wasMinimised) {
                desktop_.setMinimised(window, false);
                sendSize(window);
            }
            if (w->topLevel() && !desktop_.isMinimised(window)) active_ = window;
            invalidate(window, nullptr, true);
            for (const WindowId child : w->children) invalidate(child, nullptr, true);
            return;
        }
    }
}

bool HeadlessWindowSystem::isVisible(WindowId window) const {
    return find(window) != nullptr && desktop_.isVisible(window);
}

bool HeadlessWindowSystem::isIconic(WindowId window) const {
    return find(window) != nullptr && desktop_.isMinimised(window);
}

void HeadlessWindowSystem::enableWindow(WindowId window, bool enable) {
    Window* w = find(window);
    if (w == nullptr || w->enabled == enable) return;
    w->enabled = enable;
    if (!enable) {
        if (focus_ == window) setFocus(kNoWindow);
        if (capture_ == window) releaseCapture();
    }
    sendMessage(window, msg::kEnable, enable ? 1 : 0, 0);
    invalidate(window, nullptr, true);
}

bool HeadlessWindowSystem::isEnabled(WindowId window) const {
    const Window* w = find(window);
    return w != nullptr && w->enabled;
}

void HeadlessWindowSystem::setFont(WindowId window, CFont* font, bool redraw) {
    Window* w = find(window);
    if (w == nullptr) return;
    w->font = font;
    if (redraw) invalidate(window, nullptr, true);
}

CFont* HeadlessWindowSystem::font(WindowId window) const {
    const Window* w = find(window);
    return w ? w->font : nullptr;
}

void HeadlessWindowSystem::setIcon(WindowId window, int iconId, bool big) {
    if (Window* w = find(window)) (big ? w->iconBig : w->iconSmall) = iconId;
}

void HeadlessWindowSystem::setTopMost(WindowId window, bool topMost) {
    Window* w = find(window);
    if (w == nullptr || !w->topLevel()) return;
    w->topMost = topMost;
    placements_.emplace_back(window, topMost);
    desktop_.setTopMost(window, topMost);
}

bool HeadlessWindowSystem::setForegroundWindow(WindowId window) {
    const bool ok = desktop_.setForegroundWindow(window);
    if (ok) {
        const Window* w = find(window);
        if (w && w->topLevel())
            active_ = window;
        else if (!w)
            active_ = kNoWindow;  // another program's window is in front now
    }
    return ok;
}

WindowRect HeadlessWindowSystem::windowRect(WindowId window) const {
    return find(window) ? desktop_.windowRect(window) : WindowRect{};
}

WindowRect HeadlessWindowSystem::clientRect(WindowId window) const {
    const Window* w = find(window);
    if (w == nullptr) return {};
    const WindowRect r = desktop_.windowRect(window);
    const WindowRect in = insets(*w);
    return {0, 0, std::max(0, r.width() - in.left - in.right),
            std::max(0, r.height() - in.top - in.bottom)};
}

Point HeadlessWindowSystem::clientToScreen(WindowId window, Point p) const {
    const Window* w = find(window);
    if (w == nullptr) return p;
    const WindowRect r = desktop_.windowRect(window);
    const WindowRect in = insets(*w);
    return {r.left + in.left + p.x, r.top + in.top + p.y};
}

Point HeadlessWindowSystem::screenToClient(WindowId window, Point p) const {
    const Point origin = clientToScreen(window, {0, 0});
    return {p.x - origin.x, p.y - origin.y};
}

void HeadlessWindowSystem::sendSize(WindowId window) {
    const WindowRect c = clientRect(window);
    sendMessage(window, msg::kSize, kSizeRestored, makeLParam(c.right, c.bottom));
}

void HeadlessWindowSystem::moveWindow(WindowId window, const WindowRect& rect, bool repaint) {
    Window* w = find(window);
    if (w == nullptr) return;
    const WindowRect oldClient = clientRect(window);
    const WindowRect oldRect = desktop_.windowRect(window);
    Point topLeft = rect.topLeft();
    if (!w->topLevel()) topLeft = clientToScreen(w->parent, topLeft);
    desktop_.setRect(window, {topLeft.x, topLeft.y, topLeft.x + std::max(0, rect.width()),
                              topLeft.y + std::max(0, rect.height())});
    if (w->topLevel()) paintNonClient(window);
    if (clientRect(window) != oldClient) sendSize(window);
    if (repaint) {
        invalidate(window, nullptr, true);
        if (!w->topLevel()) {
            // The parent repaints what the control uncovered.
            WindowRect uncovered = oldRect;
            const Point a = screenToClient(w->parent, uncovered.topLeft());
            uncovered = {a.x, a.y, a.x + oldRect.width(), a.y + oldRect.height()};
            invalidate(w->parent, &uncovered, true);
        }
    }
}

WindowId HeadlessWindowSystem::windowFromPoint(Point screen) const {
    WindowId hit = desktop_.windowFromPoint(screen);
    // Disabled controls are passed over for their parent, as the system does.
    while (const Window* w = find(hit)) {
        if (w->enabled || w->topLevel()) break;
        hit = w->parent;
    }
    return hit;
}

WindowId HeadlessWindowSystem::setCapture(WindowId window) {
    const WindowId previous = capture_;
    if (previous == window) return previous;
    capture_ = window;
    if (previous != kNoWindow && isWindow(previous))
        sendMessage(previous, msg::kCaptureChanged, 0, static_cast<LParam>(window));
    return previous;
}

void HeadlessWindowSystem::releaseCapture() {
    const WindowId previous = capture_;
    if (previous == kNoWindow) return;
    capture_ = kNoWindow;
    if (isWindow(previous)) sendMessage(previous, msg::kCaptureChanged, 0, 0);
}

WindowId HeadlessWindowSystem::setFocus(WindowId window) {
    const WindowId previous = focus_;
    if (previous == window) return previous;
    focus_ = window;
    if (previous != kNoWindow && isWindow(previous))
        sendMessage(previous, msg::kKillFocus, static_cast<WParam>(window), 0);
    if (window != kNoWindow && isWindow(window))
        sendMessage(window, msg::kSetFocus, static_cast<WParam>(previous), 0);
    return previous;
}

CursorId HeadlessWindowSystem::systemHandCursor() {
    return handCursorAvailable_ ? kHandCursor : kNoCursor;
}

// --- Inspection ----------------------------------------------------------------

const PaintLog& HeadlessWindowSystem::lastPaint(WindowId window) const {
    static const PaintLog empty;
    const Window* w = find(window);
    return w ? w->lastPaint : empty;
}

int HeadlessWindowSystem::paintCount(WindowId window) const {
    const Window* w = find(window);
    return w ? w->paintCount : 0;
}

bool HeadlessWindowSystem::isInvalid(WindowId window) const {
    const Window* w = find(window);
    return w != nullptr && w->dirty;
}

int HeadlessWindowSystem::menuId(WindowId window) const {
    const Window* w = find(window);
    return w ? w->menuId : 0;
}

int HeadlessWindowSystem::iconOf(WindowId window, bool big) const {
    const Window* w = find(window);
    return w ? (big ? w->iconBig : w->iconSmall) : 0;
}

bool HeadlessWindowSystem::isTopMost(WindowId window) const {
    const Window* w = find(window);
    return w != nullptr && w->topMost;
}

bool HeadlessWindowSystem::isPushed(WindowId button) const {
    const Window* w = find(button);
    return w != nullptr && w->pushed;
}

}  // namespace ardwyn
