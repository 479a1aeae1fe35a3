// Headless message dispatch: the queue, timers on the virtual clock,
// painting, modal loops and the pump.

#include <algorithm>

#include "framework/dialog.h"
#include "framework/headless/headless_window.h"
#include "framework/headless/image_surface.h"
#include "framework/wnd.h"

namespace ardwyn {

namespace {

WindowRect unite(const WindowRect& a, const WindowRect& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

bool isDue(std::uint32_t now, std::uint32_t due) {
    return static_cast<std::int32_t>(now - due) >= 0;
}

}  // namespace

// --- Painting -------------------------------------------------------------------

void HeadlessWindowSystem::invalidate(WindowId window, const WindowRect* rect, bool erase) {
    Window* w = find(window);
    if (w == nullptr) return;
    const WindowRect client = clientRect(window);
    WindowRect area = rect ? *rect : client;
    area = {std::max(area.left, 0), std::max(area.top, 0), std::min(area.right, client.right),
            std::min(area.bottom, client.bottom)};
    if (area.right <= area.left || area.bottom <= area.top) {
        if (rect != nullptr) return;
        area = {};
    }
    w->dirtyRect = w->dirty ? unite(w->dirtyRect, area) : area;
    w->dirty = true;
    w->erase = w->erase || erase;
    // Without the clip-children style a window's invalid area takes in the
    // children lying in it, which repaint with it.
    constexpr std::uint32_t kClipChildren = 0x02000000u;
    if ((w->style & kClipChildren) != 0) return;
    for (const WindowId child : std::vector<WindowId>(w->children)) {
        const WindowRect r = windowRect(child);
        const Point a = screenToClient(window, r.topLeft());
        const WindowRect inParent{a.x, a.y, a.x + r.width(), a.y + r.height()};
        if (inParent.left < area.right && area.left < inParent.right &&
            inParent.top < area.bottom && area.top < inParent.bottom)
            invalidate(child, nullptr, erase);
    }
}

void HeadlessWindowSystem::updateWindow(WindowId window) {
    const Window* w = find(window);
    if (w == nullptr || !w->dirty || !isVisible(window)) return;
    sendMessage(window, msg::kPaint, 0, 0);
    if (Window* after = find(window)) after->dirty = false;
}

std::unique_ptr<DrawSurface> HeadlessWindowSystem::beginPaint(WindowId window) {
    Window* w = find(window);
    if (w == nullptr) return std::make_unique<ImageSurface>();
    const WindowRect client = clientRect(window);
    const WindowRect clip = w->dirty ? w->dirtyRect : client;
    const bool erase = w->erase;
    w->dirty = false;
    w->erase = false;
    w->lastPaint.clear();
    ++w->paintCount;
    const WindowRect in = insets(*w);
    auto surface = std::make_unique<ImageSurface>(&desktop_.canvas(window), Point{in.left, in.top},
                                                  Size{client.right, client.bottom}, clip,
                                                  &w->lastPaint, nullptr);
    if (erase) {
        CSurfaceDC dc(surface.get());
        sendMessage(window, msg::kEraseBkgnd, reinterpret_cast<WParam>(&dc), 0);
    }
    return surface;
}

std::unique_ptr<DrawSurface> HeadlessWindowSystem::createMemorySurface() {
    return std::make_unique<ImageSurface>();
}

std::unique_ptr<BitmapStore> HeadlessWindowSystem::createBitmap(const Image& pixels,
                                                                bool monochrome) {
    return std::make_unique<ImageBitmap>(pixels, monochrome);
}

// --- Messages -------------------------------------------------------------------

LResult HeadlessWindowSystem::sendMessage(WindowId window, std::uint32_t message, WParam w,
                                          LParam l) {
    if (!isWindow(window)) return 0;
    return CWnd::windowProcedure(window, message, w, l);
}

bool HeadlessWindowSystem::postMessage(WindowId window, std::uint32_t message, WParam w, LParam l) {
    std::lock_guard lock(postedMutex_);
    posted_.push_back({window, message, w, l});
    return true;
}

bool HeadlessWindowSystem::dispatchPosted() {
    Posted m{};
    {
        std::lock_guard lock(postedMutex_);
        if (posted_.empty()) return false;
        m = posted_.front();
        posted_.pop_front();
    }
    sendMessage(m.window, m.message, m.w, m.l);
    return true;
}

bool HeadlessWindowSystem::dispatchPaint() {
    for (auto& [id, w] : windows_) {
        if (!w->dirty || !isVisible(id)) continue;
        const WindowId window = id;
        sendMessage(window, msg::kPaint, 0, 0);
        // A handler that did not paint leaves nothing invalid behind.
        if (Window* after = find(window)) after->dirty = false;
        return true;
    }
    return false;
}

void HeadlessWindowSystem::settle() {
    while (dispatchPosted() || dispatchPaint()) {
    }
}

// --- Timers ---------------------------------------------------------------------

bool HeadlessWindowSystem::setTimer(WindowId window, std::uintptr_t id, std::uint32_t ms) {
    if (!isWindow(window)) return false;
    const std::uint32_t period = std::max<std::uint32_t>(ms, 10);
    const std::uint32_t due = desktop_.tickCount() + period;
    for (Timer& t : timers_) {
        if (t.window == window && t.id == id) {
            t.period = period;
            t.due = due;
            t.order = ++timerOrder_;
            return true;
        }
    }
    timers_.push_back({window, id, period, due, ++timerOrder_});
    return true;
}

bool HeadlessWindowSystem::killTimer(WindowId window, std::uintptr_t id) {
    return std::erase_if(timers_,
                         [&](const Timer& t) { return t.window == window && t.id == id; }) > 0;
}

bool HeadlessWindowSystem::hasTimer(WindowId window, std::uintptr_t id) const {
    return timerPeriod(window, id).has_value();
}

std::optional<std::uint32_t> HeadlessWindowSystem::timerPeriod(WindowId window,
                                                               std::uintptr_t id) const {
    for (const Timer& t : timers_) {
        if (t.window == window && t.id == id) return t.period;
    }
    return {};
}

std::optional<std::uint32_t> HeadlessWindowSystem::nextTimerDelay() const {
    const std::uint32_t now = desktop_.tickCount();
    std::optional<std::uint32_t> best;
    for (const Timer& t : timers_) {
        const std::uint32_t delay = isDue(now, t.due) ? 0 : t.due - now;
        if (!best || delay < *best) best = delay;
    }
    return best;
}

void HeadlessWindowSystem::dispatchDueTimers() {
    const std::uint32_t now = desktop_.tickCount();
    std::vector<Timer> due;
    for (const Timer& t : timers_) {
        if (isDue(now, t.due)) due.push_back(t);
    }
    std::sort(due.begin(), due.end(), [now](const Timer& a, const Timer& b) {
        const std::int32_t la = static_cast<std::int32_t>(now - a.due);
        const std::int32_t lb = static_cast<std::int32_t>(now - b.due);
        return la != lb ? la > lb : a.order < b.order;  // the longest overdue first
    });
    for (const Timer& snapshot : due) {
        // Each timer fires at most once per pump, however late it is, and only
        // if no handler killed or re-armed it in the meantime.
        auto it = std::find_if(timers_.begin(), timers_.end(), [&](const Timer& t) {
            return t.window == snapshot.window && t.id == snapshot.id && t.order == snapshot.order;
        });
        if (it == timers_.end() || !isDue(desktop_.tickCount(), it->due)) continue;
        it->due = desktop_.tickCount() + it->period;
        sendMessage(snapshot.window, msg::kTimer, snapshot.id, 0);
        settle();
    }
}

void HeadlessWindowSystem::pumpMessages() {
    settle();
    dispatchDueTimers();
    settle();
}

void HeadlessWindowSystem::setPumpOnSleep(bool pump) {
    if (pump) {
        desktop_.setIdleHook([this] { pumpMessages(); });
    } else {
        desktop_.setIdleHook({});
    }
}

void HeadlessWindowSystem::runFor(std::uint32_t ms) {
    std::uint32_t remaining = ms;
    pumpMessages();
    while (!innermostModalEnded()) {
        const std::optional<std::uint32_t> next = nextTimerDelay();
        if (!next || *next > remaining) {
            desktop_.advance(remaining);
            pumpMessages();
            return;
        }
        desktop_.advance(*next);
        remaining -= *next;
        pumpMessages();
    }
}

// --- Modal loops ------------------------------------------------------------------

void HeadlessWindowSystem::queueModalAnswer(std::function<void(CDialog&)> answer) {
    modalAnswers_.push_back(std::move(answer));
}

WindowId HeadlessWindowSystem::modalDialog() const {
    for (auto it = modals_.rbegin(); it != modals_.rend(); ++it) {
        if (!it->ended) return it->dialog;
    }
    return kNoWindow;
}

bool HeadlessWindowSystem::innermostModalEnded() const {
    return !modals_.empty() && modals_.back().ended;
}

int HeadlessWindowSystem::runModalLoop(WindowId dialog) {
    Window* d = find(dialog);
    if (d == nullptr) return -1;
    const WindowId owner = d->owner;
    const bool disableOwner = owner != kNoWindow && isEnabled(owner);
    if (disableOwner) enableWindow(owner, false);
    modals_.push_back({dialog, false, 0});
    showWindow(dialog, ShowCommand::Show);
    desktop_.setForegroundWindow(dialog);
    active_ = dialog;

    if (!modalAnswers_.empty()) {
        const std::function<void(CDialog&)> answer = std::move(modalAnswers_.front());
        modalAnswers_.pop_front();
        if (auto* object = dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(dialog))) {
            answer(*object);
        }
    }
    while (!modals_.back().ended) {
        pumpMessages();
        if (modals_.back().ended) break;
        if (!script_.empty()) {
            const std::function<void()> step = std::move(script_.front());
            script_.pop_front();
            step();
            continue;
        }
        // The script has ended while the dialog still runs: nobody is left to
        // close it, so it ends as if cancelled.
        ++unscriptedEnds_;
        modals_.back().ended = true;
        modals_.back().result = IDCANCEL;
    }
    const int result = modals_.back().result;
    modals_.pop_back();
    if (disableOwner) enableWindow(owner, true);
    if (isWindow(dialog)) showWindow(dialog, ShowCommand::Hide);
    if (owner != kNoWindow && isWindow(owner) && isVisible(owner) && !isIconic(owner))
        active_ = owner;
    return result;
}

void HeadlessWindowSystem::endModalLoop(WindowId dialog, int result) {
    for (Modal& m : modals_) {
        if (m.dialog == dialog && !m.ended) {
            m.ended = true;
            m.result = result;
            return;
        }
    }
}

}  // namespace ardwyn
