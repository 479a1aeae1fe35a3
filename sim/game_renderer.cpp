#include "sim/game_renderer.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "imaging/glyph_library.h"
#include "imaging/glyph_render.h"
#include "imaging/template_ids.h"
#include "imaging/template_library.h"
#include "sim/page_painter.h"
#include "sim/page_renderer.h"

namespace ardwyn::sim {

namespace page_drawing {

namespace tid = template_ids;

const TemplateLibrary& pictures() {
    static const TemplateLibrary library = TemplateLibrary::builtIn();
    return library;
}

Image PageRenderer::render() {
    switch (s_.screen) {
        case ScreenKind::Play:
            drawPlayPage();
            break;
        case ScreenKind::BlueFrame:
            drawBlueFramePage();
            break;
        case ScreenKind::Yellow:
            drawYellowPage();
            break;
        case ScreenKind::SmallYellow:
            drawSmallYellowPage();
            break;
        case ScreenKind::Teal:
            drawTealPage();
            break;
        default:
            drawBoardPage();
            break;
    }
    drawHeader();
    return std::move(page_);
}

void PageRenderer::putTemplate(int id, Point topLeft, std::optional<Rect> area) {
    const Image* picture = pictures().find(id);
    if (picture == nullptr) return;
    paste(page_, *picture, topLeft);
    if (placed_ != nullptr) {
        const Rect own{topLeft.x, topLeft.y, topLeft.x + picture->width() - 1,
                       topLeft.y + picture->height() - 1};
        placed_->push_back({id, area.value_or(own)});
    }
}

void PageRenderer::putTemplateCentred(int id, Point centre, std::optional<Rect> area) {
    const Image* picture = pictures().find(id);
    if (picture == nullptr) return;
    putTemplate(id, {centre.x - picture->width() / 2, centre.y - picture->height() / 2}, area);
}

void PageRenderer::text(Point topLeft, std::string_view words, Colour ink, int scale) {
    if (s_.smoothText > 0) {
        drawSmoothText(page_, topLeft, words, ink, scale, s_.smoothText);
    } else {
        drawText(page_, topLeft, words, ink, scale);
    }
}

void PageRenderer::number(Point topLeft, int value, int fontId, Colour ink, Colour paper) {
    if (s_.smoothText <= 0) {
        drawNumber(page_, topLeft, value, fontId, ink, paper);
        return;
    }
    const int w = numberWidth(value, fontId);
    const int h = numberHeight(value, fontId);
    if (w <= 0 || h <= 0) return;
    Image mask(w, h, colours::white);
    drawNumber(mask, {0, 0}, value, fontId, colours::black, colours::white);
    paintAntiAliased(page_, topLeft, mask, colours::black, ink, s_.smoothText);
}

void PageRenderer::drawHeader() {
    const int w = page_.width();
    fillRect(page_, Rect{0, 0, w - 1, 43}, colour::headerNavy);
    hLine(page_, 0, w - 1, 44, colour::headerRule);
    text({16, 8}, "RISK", colour::headerGold, 3);
    text({96, 18}, "WORLD DOMINATION", colour::headerText);
    // A loose search finds the icon a pixel or two off its place too.
    putTemplate(tid::homeIcon, {w - 33, 13}, Rect{w - 36, 10, w - 8, 38});
}

}  // namespace page_drawing

Image renderPage(const Scenario& scenario) {
    return renderPage(scenario, nullptr);
}

Image renderPage(const Scenario& scenario, std::vector<TemplatePlacement>* placed) {
    if (placed != nullptr) placed->clear();
    // Far-off anchors are pulled in (the page stays the same: nothing of the
    // screen lands on it), so no offset added while drawing can overflow.
    Scenario bounded = scenario;
    bounded.anchor.x = std::clamp(bounded.anchor.x, -kMaxAnchorReach, kMaxAnchorReach);
    bounded.anchor.y = std::clamp(bounded.anchor.y, -kMaxAnchorReach, kMaxAnchorReach);
    bounded.pageSize.width = std::clamp(bounded.pageSize.width, 1, kMaxPageSide);
    bounded.pageSize.height = std::clamp(bounded.pageSize.height, 1, kMaxPageSide);
    return page_drawing::PageRenderer(bounded, placed).render();
}

}  // namespace ardwyn::sim
