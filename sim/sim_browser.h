#pragma once
// A Chromium-style browser on the simulated desktop: a titled top-level
// frame (tab strip, toolbar, borders) of class "Chrome_WidgetWin_1" and a
// page-area child of class "Chrome_RenderWidgetHostHWND" that shows a page
// image. A page coordinate plus pageOffset() is a game-window coordinate.
// When the frame is resized (by the assistant's page-area correction or a
// test) the page area follows and the owner is told the new page size.
//
// Like Chromium, the browser draws its page at the scale of the monitor it
// is on times its zoom, and answers Ctrl+0, Ctrl+minus and Ctrl+plus with
// its zoom levels. Page coordinates are the page's own pixels; at 100% on a
// monitor at 100% (or any one-to-one pair) they are the page area's pixels.

#include <cstdint>
#include <functional>
#include <string>

#include "base/point.h"
#include "imaging/image.h"
#include "platform/sim/sim_desktop.h"
#include "sim/scenario.h"

namespace ardwyn::sim {

// Frame sizes around the page area, in pixels.
inline constexpr int kBrowserBorder = 8;     // left, right and bottom
inline constexpr int kBrowserTopFrame = 80;  // tab strip and toolbar

inline constexpr std::string_view kBrowserClass = "Chrome_WidgetWin_1";
inline constexpr std::string_view kPageAreaClass = "Chrome_RenderWidgetHostHWND";
inline constexpr std::string_view kBrowserTitle = "Risk - Pogo.com - Google Chrome";

struct SimBrowserOptions {
    Point topLeft{40, 30};  // screen position of the frame
    Size pageSize = kDefaultPageSize;
    std::string title = std::string(kBrowserTitle);
};

class SimBrowser {
  public:
    using PageClick = std::function<void(Point pagePoint)>;
    using PageResized = std::function<void(Size pageSize)>;

    explicit SimBrowser(SimDesktop& desktop, const SimBrowserOptions& options = {});
    ~SimBrowser();
    SimBrowser(const SimBrowser&) = delete;
    SimBrowser& operator=(const SimBrowser&) = delete;

    [[nodiscard]] WindowId window() const { return frame_; }
    [[nodiscard]] WindowId pageArea() const { return page_; }
    // The page's top-left pixel in game-window coordinates.
    [[nodiscard]] static constexpr Point pageOffset() { return {kBrowserBorder, kBrowserTopFrame}; }
    // The page's size in its own pixels: the page area's size at the
    // current scale and zoom.
    [[nodiscard]] Size pageSize() const;
    [[nodiscard]] static Point pageToWindow(Point p) {
        return p.translated(pageOffset().x, pageOffset().y);
    }
    [[nodiscard]] static Point windowToPage(Point p) {
        return p.translated(-pageOffset().x, -pageOffset().y);
    }

    // Shows the image in the page area; parts of the area it does not cover
    // stay white, parts of it beyond the area are cut off.
    void showPage(const Image& page);

    // The zoom keys, as the browser in front receives them with Control held.
    void zoomReset();
    void zoomOut();
    void zoomIn();
    // The zoom level, in thirds of a percent (300 is 100%).
    [[nodiscard]] std::int32_t zoomThirds() const;
    // Screen pixels per page pixel, as a fraction: the monitor's dpi times
    // the zoom, over 96 x 300.
    [[nodiscard]] std::int64_t scaleNumerator() const;
    static constexpr std::int64_t kScaleDenominator = 96 * 300;
    // Draws the page anew when the monitor's scale changed under it (the
    // frame was moved to another monitor, or the monitor was set to another
    // scale). Captures do this on their own.
    void followScale();

    // Left-button presses on the page, in page coordinates.
    void setPageClickCallback(PageClick onClick) { onClick_ = std::move(onClick); }
    void setPageResizedCallback(PageResized onResized) { onResized_ = std::move(onResized); }
    // Called when the scale or zoom changed, before the page-resized
    // callback: the page shown until its owner draws it anew is laid out for
    // the old size.
    void setScaleChangedCallback(std::function<void()> onScaleChanged) {
        onScaleChanged_ = std::move(onScaleChanged);
    }
    // Called before every capture that shows the page, so the owner can
    // bring the page up to the virtual clock. It must not create, destroy
    // or restack windows.
    void setBeforePaintCallback(std::function<void()> beforePaint);

    // The user closes the browser, and opens the game again where it was:
    // new windows, with the page shown anew (onReopened).
    void close();
    void reopen();
    [[nodiscard]] bool isOpen() const;
    void setReopenedCallback(std::function<void()> onReopened) {
        onReopened_ = std::move(onReopened);
    }

  private:
    void open(const WindowRect& rect);
    void installBeforePaint();
    void layOut();
    void drawFrame();
    void setZoomLevel(std::size_t level);
    void onKey(const KeyInput& key);

    SimDesktop& desktop_;
    std::string title_;
    WindowId frame_ = kNoWindow;
    WindowId page_ = kNoWindow;
    WindowRect lastRect_;
    PageClick onClick_;
    PageResized onResized_;
    std::function<void()> beforePaint_;
    std::function<void()> onReopened_;
    std::function<void()> onScaleChanged_;
    std::size_t zoomLevel_;
    bool controlDown_ = false;
    std::int64_t shownScale_ = kScaleDenominator;
    Image lastPage_;  // the page as its owner drew it, in page pixels
};

}  // namespace ardwyn::sim
