#pragma once
// A Chromium-style browser on the simulated desktop: a titled top-level
// frame (tab strip, toolbar, borders) of class "Chrome_WidgetWin_1" and a
// page-area child of class "Chrome_RenderWidgetHostHWND" that shows a page
// image. A page coordinate plus pageOffset() is a game-window coordinate.
// When the frame is resized (by the assistant's page-area correction or a
// test) the page area follows and the owner is told the new page size.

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

    // Left-button presses on the page, in page coordinates.
    void setPageClickCallback(PageClick onClick) { onClick_ = std::move(onClick); }
    void setPageResizedCallback(PageResized onResized) { onResized_ = std::move(onResized); }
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

    SimDesktop& desktop_;
    std::string title_;
    WindowId frame_ = kNoWindow;
    WindowId page_ = kNoWindow;
    WindowRect lastRect_;
    PageClick onClick_;
    PageResized onResized_;
    std::function<void()> beforePaint_;
    std::function<void()> onReopened_;
};

}  // namespace ardwyn::sim
