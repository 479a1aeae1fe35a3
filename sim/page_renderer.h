#pragma once
// The drawing of one game page, shared by the renderer's files: the page's
// palette, and the renderer that paints a scenario's screen into an image,
// the common pieces (header, pasted pictures, texts, numbers) in
// game_renderer.cpp, the board screens in board_page_renderer.cpp and the
// site's lobby screens in lobby_page_renderer.cpp.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "base/colour.h"
#include "base/point.h"
#include "base/rect.h"
#include "imaging/image.h"
#include "imaging/template_library.h"
#include "sim/game_renderer.h"
#include "sim/page_layout.h"
#include "sim/scenario.h"

namespace ardwyn::sim::page_drawing {

constexpr Colour rgb(int r, int g, int b) {
    return Colour::fromRgb(static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                           static_cast<std::uint8_t>(b));
}

// Page colours. Large areas keep clear of the flat template pictures: the
// brown bar, the tan strip, the pale marker band, the light green and the
// sea-green patches.
namespace colour {
constexpr Colour headerNavy = rgb(18, 30, 70);  // the home icon's ground
constexpr Colour headerRule = rgb(40, 56, 104);
constexpr Colour headerGold = rgb(226, 182, 70);
constexpr Colour headerText = rgb(170, 180, 210);
constexpr Colour wood = rgb(38, 28, 22);
constexpr Colour frameBrown = rgb(72, 44, 26);
constexpr Colour frameBevel = rgb(98, 62, 36);
constexpr Colour frameLight = rgb(140, 96, 56);
constexpr Colour frameDark = rgb(34, 20, 12);
constexpr Colour sea = rgb(46, 88, 138);
constexpr Colour seaWave = rgb(60, 104, 156);
constexpr Colour labelRim = rgb(28, 24, 22);
constexpr Colour neutralLabel = rgb(150, 150, 150);
constexpr Colour statusRow = rgb(46, 34, 28);
constexpr Colour tabRow = rgb(60, 44, 34);
constexpr Colour tabPlain = rgb(128, 96, 70);
constexpr Colour tabHighlight = rgb(255, 249, 246);
constexpr Colour tabTextDark = rgb(60, 40, 30);
constexpr Colour tabTextLight = rgb(214, 196, 170);
constexpr Colour barText = rgb(220, 200, 170);
constexpr Colour swatchNone = rgb(110, 110, 110);
constexpr Colour greenButton = rgb(60, 140, 50);
constexpr Colour greenButtonRim = rgb(24, 70, 20);
constexpr Colour panelShadow = rgb(118, 98, 70);
constexpr Colour panelRim = rgb(88, 52, 24);
constexpr Colour panelRule = rgb(250, 240, 206);
constexpr Colour parchment = rgb(234, 216, 164);
constexpr Colour panelInk = rgb(96, 64, 32);
constexpr Colour fieldFace = rgb(200, 168, 118);
constexpr Colour fieldRim = rgb(140, 106, 62);
constexpr Colour tanTrack = rgb(205, 175, 125);
constexpr Colour tanFace = rgb(216, 184, 132);
constexpr Colour scoreInk = rgb(245, 251, 255);
constexpr Colour dialogNavy = rgb(24, 34, 72);
constexpr Colour dialogRim = rgb(150, 170, 210);
constexpr Colour dialogTitle = rgb(235, 235, 240);
constexpr Colour buttonTop = rgb(44, 70, 140);
constexpr Colour buttonBottom = rgb(22, 40, 100);
constexpr Colour buttonRim = rgb(120, 140, 190);
}  // namespace colour

// The built-in template pictures.
const TemplateLibrary& pictures();

class PageRenderer {
  public:
    PageRenderer(const Scenario& s, std::vector<TemplatePlacement>* placed)
        : s_(s),
          layout_(layoutPage(s)),
          page_(std::max(s.pageSize.width, 1), std::max(s.pageSize.height, 1), colour::wood),
          placed_(placed) {}

    Image render();

  private:
    // Pastes template `id` with its top-left at `topLeft`; `area` is where
    // it or a sibling picture may match (its own rectangle by default).
    void putTemplate(int id, Point topLeft, std::optional<Rect> area = std::nullopt);
    // The same with the picture's centre (the point a search reports) given.
    void putTemplateCentred(int id, Point centre, std::optional<Rect> area = std::nullopt);

    // Labels: crisp block capitals, or anti-aliased when the scenario asks.
    void text(Point topLeft, std::string_view words, Colour ink, int scale = 1);
    // Digits: the font's glyph runs, or its shapes rasterised anti-aliased
    // over the paper already painted.
    void number(Point topLeft, int value, int fontId, Colour ink, Colour paper);

    [[nodiscard]] Point at(int dx, int dy) const { return s_.anchor.translated(dx, dy); }
    [[nodiscard]] Rect around(Point o, int l, int t, int r, int b) const {
        return Rect{o.x + l, o.y + t, o.x + r, o.y + b};
    }
    [[nodiscard]] Rect nearAnchor(int l, int t, int r, int b) const {
        return around(s_.anchor, l, t, r, b);
    }

    // The site's header with the home icon at its right.
    void drawHeader();

    // Board screens (board_page_renderer.cpp).
    void drawBoardPage();
    void drawMap();
    void fillLand(const Rect& clip, Point c, int rx, int ry, Colour land);
    void drawLabels();
    void drawControlBar();
    void drawPanel();
    void drawGlossyButton(const Rect& face, Colour base, int templateId, Point bandTopLeft);
    void drawGameEndButton(Point p);
    void drawDialogs();
    void drawDialogButton(const std::optional<DialogButtonPlace>& place, int templateId);

    // Lobby screens (lobby_page_renderer.cpp).
    void drawPlayPage();
    void drawBlueFramePage();
    void drawYellowPage();
    void drawSmallYellowPage();
    void drawTealPage();

    const Scenario& s_;
    PageLayout layout_;
    Image page_;
    std::vector<TemplatePlacement>* placed_;
};

}  // namespace ardwyn::sim::page_drawing
