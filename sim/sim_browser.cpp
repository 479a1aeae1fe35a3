#include "sim/sim_browser.h"

#include <algorithm>

#include "screen/browser_zoom.h"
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
    : desktop_(desktop), title_(options.title), zoomLevel_(kDefaultZoomLevel) {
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
        if (!e.down || e.button != ClickButton::Left || !onClick_) return;
        const std::int64_t scale = scaleNumerator();
        onClick_({static_cast<std::int32_t>(e.point.x * kScaleDenominator / scale),
                  static_cast<std::int32_t>(e.point.y * kScaleDenominator / scale)});
    });
    desktop_.setKeyCallback(frame_, [this](const KeyInput& key) { onKey(key); });
    shownScale_ = scaleNumerator();
    installBeforePaint();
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
    const Size area = desktop_.windowRect(page_).size();
    const std::int64_t scale = scaleNumerator();
    return {static_cast<std::int32_t>(area.width * kScaleDenominator / scale),
            static_cast<std::int32_t>(area.height * kScaleDenominator / scale)};
}

std::int32_t SimBrowser::zoomThirds() const {
    return kZoomLevelThirds[zoomLevel_];
}

std::int64_t SimBrowser::scaleNumerator() const {
    const std::int32_t dpi = std::max(desktop_.monitorOf(frame_).dpi, 1);
    return std::int64_t{dpi} * zoomThirds();
}

void SimBrowser::onKey(const KeyInput& key) {
    if (key.virtualKey == virtual_keys::kControl) {
        controlDown_ = !key.keyUp;
        return;
    }
    if (!controlDown_ || key.keyUp) return;
    if (key.virtualKey == virtual_keys::kDigit0) zoomReset();
    if (key.virtualKey == virtual_keys::kMinus) zoomOut();
    if (key.virtualKey == virtual_keys::kPlus) zoomIn();
}

void SimBrowser::zoomReset() {
    setZoomLevel(kDefaultZoomLevel);
}

void SimBrowser::zoomOut() {
    if (zoomLevel_ > 0) setZoomLevel(zoomLevel_ - 1);
}

void SimBrowser::zoomIn() {
    if (zoomLevel_ + 1 < kZoomLevelThirds.size()) setZoomLevel(zoomLevel_ + 1);
}

void SimBrowser::setZoomLevel(std::size_t level) {
    zoomLevel_ = level;
    followScale();
}

void SimBrowser::followScale() {
    if (!isOpen() || scaleNumerator() == shownScale_) return;
    shownScale_ = scaleNumerator();
    // The page is laid out anew for its new size in page pixels.
    showPage(lastPage_);
    if (onScaleChanged_) onScaleChanged_();
    if (onResized_) onResized_(pageSize());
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
    desktop_.setPaintCallback(page_, [this](Image&) {
        followScale();
        if (beforePaint_) beforePaint_();
    });
}

void SimBrowser::showPage(const Image& page) {
    if (!isOpen()) return;
    if (&page != &lastPage_) lastPage_ = page;
    const Size area = desktop_.windowRect(page_).size();
    Image canvas(area.width, area.height, colours::white);
    const std::int64_t scale = scaleNumerator();
    if (scale == kScaleDenominator) {
        paste(canvas, page, {0, 0});
    } else {
        // Each screen pixel shows the page pixel under its top-left corner.
        for (std::int32_t y = 0; y < area.height; ++y) {
            const auto py = static_cast<std::int32_t>(y * kScaleDenominator / scale);
            if (py >= page.height()) break;
            Colour* row = canvas.scanline(y);
            for (std::int32_t x = 0; x < area.width; ++x) {
                const auto px = static_cast<std::int32_t>(x * kScaleDenominator / scale);
                if (px >= page.width()) break;
                row[x] = page.pixel(px, py);
            }
        }
    }
    desktop_.setCanvas(page_, std::move(canvas));
}

}  // namespace ardwyn::sim
