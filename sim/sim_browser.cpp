#include "sim/sim_browser.h"

#include <algorithm>

#include "sim/page_painter.h"

namespace ardwyn::sim {

namespace {

constexpr Colour kFrameGrey = Colour::fromRgb(202, 205, 210);
constexpr Colour kTabStrip = Colour::fromRgb(180, 186, 196);
constexpr Colour kTabFace = Colour::fromRgb(214, 218, 224);
constexpr Colour kToolbar = Colour::fromRgb(214, 218, 224);
constexpr Colour kAddressBar = Colour::fromRgb(236, 238, 242);
constexpr Colour kFrameInk = Colour::fromRgb(60, 64, 72);
constexpr Colour kFrameEdge = Colour::fromRgb(120, 124, 132);

}  // namespace

SimBrowser::SimBrowser(SimDesktop& desktop, const SimBrowserOptions& options)
    : desktop_(desktop), title_(options.title) {
    const Size page{std::max(options.pageSize.width, 1), std::max(options.pageSize.height, 1)};
    open(WindowRect{options.topLeft.x, options.topLeft.y,
                    options.topLeft.x + page.width + 2 * kBrowserBorder,
                    options.topLeft.y + page.height + kBrowserTopFrame + kBrowserBorder});
}

void SimBrowser::open(const WindowRect& rect) {
    WindowSpec frame;
    frame.className = std::string(kBrowserClass);
    frame.title = title_;
    frame.rect = rect;
    frame.fill = kFrameGrey;
    frame_ = desktop_.createWindow(frame);

    WindowSpec area;
    area.className = std::string(kPageAreaClass);
    area.title = "";
    area.parent = frame_;
    area.rect = WindowRect{rect.left + kBrowserBorder, rect.top + kBrowserTopFrame,
                           rect.right - kBrowserBorder, rect.bottom - kBrowserBorder};
    page_ = desktop_.createWindow(area);

    drawFrame();
    desktop_.setResizeCallback(frame_, [this](Size) {
        layOut();
        drawFrame();
        if (onResized_) onResized_(pageSize());
    });
    desktop_.setMouseCallback(page_, [this](const SimMouseEvent& e) {
        if (e.down && e.button == ClickButton::Left && onClick_) onClick_(e.point);
    });
    if (beforePaint_) installBeforePaint();
}

void SimBrowser::close() {
    if (!isOpen()) return;
    lastRect_ = desktop_.windowRect(frame_);
    desktop_.destroyWindow(frame_);
}

bool SimBrowser::isOpen() const {
    return desktop_.isWindow(frame_);
}

void SimBrowser::reopen() {
    if (isOpen()) return;
    open(lastRect_);
    if (onReopened_) onReopened_();
}

SimBrowser::~SimBrowser() {
    if (desktop_.isWindow(frame_)) desktop_.destroyWindow(frame_);
}

Size SimBrowser::pageSize() const {
    return desktop_.windowRect(page_).size();
}

void SimBrowser::layOut() {
    const WindowRect f = desktop_.windowRect(frame_);
    const int width = std::max(f.width() - 2 * kBrowserBorder, 1);
    const int height = std::max(f.height() - kBrowserTopFrame - kBrowserBorder, 1);
    desktop_.setRect(
        page_, WindowRect{f.left + kBrowserBorder, f.top + kBrowserTopFrame,
                          f.left + kBrowserBorder + width, f.top + kBrowserTopFrame + height});
}

void SimBrowser::drawFrame() {
    const WindowRect f = desktop_.windowRect(frame_);
    Image frame(f.width(), f.height(), kFrameGrey);
    const int w = frame.width();
    // The tab strip with one tab, the toolbar with the address bar.
    fillRect(frame, Rect{0, 0, w - 1, 37}, kTabStrip);
    fillRoundedBox(frame, Rect{12, 6, 250, 44}, 6, kTabFace);
    drawText(frame, {26, 18}, "RISK - POGO.COM", kFrameInk);
    drawText(frame, {w - 70, 14}, "-", kFrameInk);
    drawText(frame, {w - 46, 14}, "X", kFrameInk);
    fillRect(frame, Rect{0, 38, w - 1, kBrowserTopFrame - 2}, kToolbar);
    fillRoundedBox(frame, Rect{70, 45, std::max(w - 60, 80), 70}, 10, kAddressBar);
    drawText(frame, {86, 54}, "WWW.POGO.COM/GAMES/RISK", kFrameInk);
    for (int i = 0; i < 3; ++i) {
        fillRoundedBox(frame, Rect{8 + i * 20, 50, 20 + i * 20, 62}, 6, kFrameEdge);
    }
    hLine(frame, 0, w - 1, kBrowserTopFrame - 1, kFrameEdge);
    outlineRect(frame, Rect{0, 0, w - 1, frame.height() - 1}, kFrameEdge);
    desktop_.setCanvas(frame_, std::move(frame));
}

void SimBrowser::setBeforePaintCallback(std::function<void()> beforePaint) {
    beforePaint_ = std::move(beforePaint);
    installBeforePaint();
}

void SimBrowser::installBeforePaint() {
    if (!beforePaint_) {
        desktop_.setPaintCallback(page_, nullptr);
        return;
    }
    desktop_.setPaintCallback(page_, [this](Image&) { beforePaint_(); });
}

void SimBrowser::showPage(const Image& page) {
    if (!isOpen()) return;
    const Size size = pageSize();
    Image canvas(size.width, size.height, colours::white);
    paste(canvas, page, {0, 0});
    desktop_.setCanvas(page_, std::move(canvas));
}

}  // namespace ardwyn::sim
