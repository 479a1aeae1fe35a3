// The simulated desktop's window tree: creation, geometry, stacking, the
// foreground, and the queries the window search asks.

#include <algorithm>

#include "platform/sim/sim_desktop.h"

namespace ardwyn {

namespace {

// Same pixels at the same place, the rest in the fill colour.
Image regrown(const Image& old, Size size, Colour fill) {
    Image out(size.width, size.height, fill, old.bitsPerPixel());
    const std::int32_t w = std::min(old.width(), out.width());
    const std::int32_t h = std::min(old.height(), out.height());
    for (std::int32_t y = 0; y < h; ++y) std::copy_n(old.scanline(y), w, out.scanline(y));
    return out;
}

}  // namespace

const SimDesktop::Window* SimDesktop::find(WindowId window) const {
    const auto it = windows_.find(window);
    return it == windows_.end() ? nullptr : &it->second;
}

SimDesktop::Window* SimDesktop::find(WindowId window) {
    const auto it = windows_.find(window);
    return it == windows_.end() ? nullptr : &it->second;
}

std::vector<WindowId>& SimDesktop::siblingsOf(const Window& w) {
    Window* parent = find(w.parent);
    return parent != nullptr ? parent->children : zOrder_;
}

bool SimDesktop::isShown(const Window& w) const {
    for (const Window* p = &w; p != nullptr; p = find(p->parent)) {
        if (!p->visible || p->minimised || hasMinimisedOwner(*p)) return false;
    }
    return true;
}

bool SimDesktop::hasMinimisedOwner(const Window& w) const {
    // Owners form a chain without loops: an owner exists before what it owns.
    for (const Window* o = find(w.owner); o != nullptr; o = find(o->owner)) {
        if (o->minimised) return true;
    }
    return false;
}

std::size_t SimDesktop::bandBegin(bool topMost) const {
    return topMost ? 0 : bandEnd(true);
}

std::size_t SimDesktop::bandEnd(bool topMost) const {
    if (!topMost) return zOrder_.size();
    // The top-most band is the run of top-most windows at the top.
    std::size_t end = 0;
    while (end < zOrder_.size() && find(zOrder_[end])->topMost) ++end;
    return end;
}

void SimDesktop::collectOwned(WindowId owner, std::vector<WindowId>& out) const {
    // Top first, as they stand now.
    for (WindowId id : zOrder_) {
        if (find(id)->owner == owner) {
            out.push_back(id);
            collectOwned(id, out);
        }
    }
}

void SimDesktop::placeInBand(WindowId window, std::size_t indexInBand) {
    const Window* w = find(window);
    std::vector<WindowId> group;
    collectOwned(window, group);
    // Owned windows outside the owner's band (a top-most one owned by a
    // plain window) keep their place.
    std::erase_if(group, [&](WindowId id) { return find(id)->topMost != w->topMost; });
    group.push_back(window);
    for (WindowId id : group) std::erase(zOrder_, id);
    const std::size_t begin = bandBegin(w->topMost);
    const std::size_t at = std::min(begin + indexInBand, bandEnd(w->topMost));
    zOrder_.insert(zOrder_.begin() + static_cast<std::ptrdiff_t>(at), group.begin(), group.end());
}

WindowId SimDesktop::topLevelAncestor(WindowId window) const {
    const Window* w = find(window);
    while (w != nullptr && w->parent != kNoWindow) {
        window = w->parent;
        w = find(window);
    }
    return window;
}

WindowId SimDesktop::createWindow(const WindowSpec& spec) {
    const WindowId parent = spec.parent == kDesktop ? kNoWindow : spec.parent;
    if (parent != kNoWindow && find(parent) == nullptr) return kNoWindow;
    if (spec.owner != kNoWindow && find(spec.owner) == nullptr) return kNoWindow;

    const WindowId id = nextId_;
    nextId_ += 2;
    Window w;
    w.className = spec.className;
    w.title = spec.title;
    w.rect = spec.rect;
    w.visible = spec.visible;
    w.minimised = spec.minimised;
    w.parent = parent;
    w.owner = parent == kNoWindow ? spec.owner : kNoWindow;
    w.popup = spec.popup;
    // Windows owned by a top-most window are top-most too.
    const Window* owner = find(w.owner);
    w.topMost = parent == kNoWindow && (spec.topMost || (owner != nullptr && owner->topMost));
    w.fill = spec.fill;
    w.canvas = Image(spec.rect.width(), spec.rect.height(), spec.fill);
    const bool topLevel = parent == kNoWindow;
    if (!topLevel) find(parent)->children.push_back(id);
    windows_.emplace(id, std::move(w));
    if (topLevel) {
        zOrder_.push_back(id);
        placeInBand(id, 0);
    }
    return id;
}

void SimDesktop::destroyWindow(WindowId window) {
    const Window* w = find(window);
    if (w == nullptr) return;
    for (WindowId child : std::vector<WindowId>(w->children)) destroyWindow(child);
    std::vector<WindowId> owned;
    for (const auto& [id, other] : windows_) {
        if (other.owner == window) owned.push_back(id);
    }
    for (WindowId id : owned) destroyWindow(id);

    w = find(window);  // the map may have changed shape, not this entry
    std::erase(siblingsOf(*w), window);
    windows_.erase(window);
    if (foreground_ == window) foreground_ = kNoWindow;
}

void SimDesktop::translateTree(Window& w, std::int32_t dx, std::int32_t dy) {
    w.rect = w.rect.translated(dx, dy);
    for (WindowId child : w.children) translateTree(*find(child), dx, dy);
}

void SimDesktop::setRect(WindowId window, const WindowRect& rect) {
    Window* w = find(window);
    if (w == nullptr) return;
    for (WindowId child : w->children) {
        translateTree(*find(child), rect.left - w->rect.left, rect.top - w->rect.top);
    }
    const bool resized = rect.size() != w->rect.size();
    w->rect = rect;
    if (!resized) return;
    const Size size{std::max(0, rect.width()), std::max(0, rect.height())};
    w->canvas = regrown(w->canvas, size, w->fill);
    // The hook may reshape the desktop; call a copy, touch nothing after.
    if (ResizeCallback hook = w->onResize) hook(size);
}

void SimDesktop::move(WindowId window, Point topLeft) {
    const WindowRect r = windowRect(window);
    setRect(window, r.translated(topLeft.x - r.left, topLeft.y - r.top));
}

void SimDesktop::resize(WindowId window, Size size) {
    const WindowRect r = windowRect(window);
    setRect(window, {r.left, r.top, r.left + size.width, r.top + size.height});
}

void SimDesktop::setVisible(WindowId window, bool visible) {
    if (Window* w = find(window)) w->visible = visible;
}

void SimDesktop::setMinimised(WindowId window, bool minimised) {
    if (Window* w = find(window)) w->minimised = minimised;
}

void SimDesktop::setTitle(WindowId window, std::string title) {
    if (Window* w = find(window)) w->title = std::move(title);
}

void SimDesktop::setClassName(WindowId window, std::string className) {
    if (Window* w = find(window)) w->className = std::move(className);
}

void SimDesktop::raiseToTop(WindowId window) {
    const Window* w = find(window);
    if (w == nullptr) return;
    if (w->parent != kNoWindow) {
        // Children are kept bottom first, so the top is the end.
        auto& siblings = siblingsOf(*w);
        std::erase(siblings, window);
        siblings.push_back(window);
    } else {
        placeInBand(window, 0);
    }
}

void SimDesktop::setZOrder(WindowId window, std::size_t indexFromTop) {
    const Window* w = find(window);
    if (w == nullptr || w->parent != kNoWindow) return;
    placeInBand(window, indexFromTop);
}

void SimDesktop::setTopMost(WindowId window, bool topMost) {
    Window* w = find(window);
    if (w == nullptr || w->parent != kNoWindow) return;
    // The windows it owns change band with it.
    std::vector<WindowId> owned;
    collectOwned(window, owned);
    for (WindowId id : owned) find(id)->topMost = topMost;
    w->topMost = topMost;
    placeInBand(window, 0);
}

Image& SimDesktop::canvas(WindowId window) {
    if (Window* w = find(window)) return w->canvas;
    scratch_ = Image();
    return scratch_;
}

void SimDesktop::setCanvas(WindowId window, Image image) {
    if (Window* w = find(window)) w->canvas = std::move(image);
}

void SimDesktop::setPaintCallback(WindowId window, PaintCallback paint) {
    if (Window* w = find(window)) w->paint = std::move(paint);
}

void SimDesktop::setMouseCallback(WindowId window, MouseCallback onMouse) {
    if (Window* w = find(window)) w->onMouse = std::move(onMouse);
}

void SimDesktop::setKeyCallback(WindowId window, KeyCallback onKey) {
    if (Window* w = find(window)) w->onKey = std::move(onKey);
}

void SimDesktop::setResizeCallback(WindowId window, ResizeCallback onResize) {
    if (Window* w = find(window)) w->onResize = std::move(onResize);
}

// --- Queries ------------------------------------------------------------------

std::vector<WindowId> SimDesktop::topLevelWindows() const {
    return zOrder_;
}

void SimDesktop::collectDescendants(const Window& w, std::vector<WindowId>& out) const {
    for (WindowId child : w.children) {
        out.push_back(child);
        collectDescendants(*find(child), out);
    }
}

std::vector<WindowId> SimDesktop::descendants(WindowId window) const {
    std::vector<WindowId> out;
    if (window == kDesktop) {
        for (WindowId top : zOrder_) {
            out.push_back(top);
            collectDescendants(*find(top), out);
        }
    } else if (const Window* w = find(window)) {
        collectDescendants(*w, out);
    }
    return out;
}

std::string SimDesktop::className(WindowId window, std::size_t maxChars) const {
    const Window* w = find(window);
    return w == nullptr ? std::string() : w->className.substr(0, maxChars);
}

std::string SimDesktop::windowText(WindowId window, std::size_t maxChars) const {
    const Window* w = find(window);
    return w == nullptr ? std::string() : w->title.substr(0, maxChars);
}

bool SimDesktop::isWindow(WindowId window) const {
    return window == kDesktop || find(window) != nullptr;
}

bool SimDesktop::isVisible(WindowId window) const {
    if (window == kDesktop) return true;
    const Window* w = find(window);
    if (w == nullptr) return false;
    for (; w != nullptr; w = find(w->parent)) {
        if (!w->visible || hasMinimisedOwner(*w)) return false;
    }
    return true;
}

bool SimDesktop::isMinimised(WindowId window) const {
    const Window* w = find(window);
    return w != nullptr && w->minimised;
}

WindowRect SimDesktop::windowRect(WindowId window) const {
    if (window == kDesktop) return {0, 0, screenSize_.width, screenSize_.height};
    const Window* w = find(window);
    return w == nullptr ? WindowRect{} : w->rect;
}

WindowId SimDesktop::parentOrOwner(WindowId window) const {
    const Window* w = find(window);
    if (w == nullptr) return kNoWindow;
    if (w->parent != kNoWindow) return w->parent;
    // Like the real call: an owner is reported for pop-ups only.
    return w->popup ? w->owner : kNoWindow;
}

bool SimDesktop::setForegroundWindow(WindowId window) {
    if (foregroundRefused_ || find(window) == nullptr) return false;
    foreground_ = topLevelAncestor(window);
    placeInBand(foreground_, 0);
    return true;
}

bool SimDesktop::resizeWindow(WindowId window, std::int32_t width, std::int32_t height) {
    resizeCalls_.push_back({window, width, height});
    const Window* w = find(window);
    if (w == nullptr || width < 0 || height < 0) return false;
    resize(window, {width, height});
    return true;
}

}  // namespace ardwyn
