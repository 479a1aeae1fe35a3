// The board screens of a game page: the map with its labels, the control
// bar with the phase tabs, the conquest and game-end panel, the pop-up
// dialogs.
#include <algorithm>
#include <optional>
#include <string_view>

#include "board/label_geometry.h"
#include "imaging/glyph_library.h"
#include "imaging/glyph_render.h"
#include "imaging/template_ids.h"
#include "sim/page_painter.h"
#include "sim/page_renderer.h"

namespace ardwyn::sim::page_drawing {

namespace {

namespace lg = label_geometry;

// The user's colour swatch shows the colours the own-colour reading knows.
Colour swatchColour(PlayerColour c) {
    switch (c) {
        case PlayerColour::Green:
            return rgb(90, 220, 88);
        case PlayerColour::Purple:
            return rgb(162, 127, 255);
        case PlayerColour::Red:
            return rgb(254, 82, 46);
        case PlayerColour::Yellow:
            return rgb(255, 212, 0);
        case PlayerColour::Blue:
            return rgb(79, 169, 255);
        default:
            return colour::swatchNone;
    }
}

enum class Continent { NorthAmerica, SouthAmerica, Europe, Africa, Asia, Australia };

Continent continentOf(int n) {
    if (n <= 9) return Continent::NorthAmerica;
    if (n <= 13) return Continent::SouthAmerica;
    if (n <= 20) return Continent::Europe;
    if (n <= 26) return Continent::Africa;
    if (n <= 38) return Continent::Asia;
    return Continent::Australia;
}

Colour landColour(Continent c) {
    switch (c) {
        case Continent::NorthAmerica:
            return rgb(176, 164, 96);
        case Continent::SouthAmerica:
            return rgb(204, 128, 78);
        case Continent::Europe:
            return rgb(124, 136, 176);
        case Continent::Africa:
            return rgb(214, 150, 90);
        case Continent::Asia:
            return rgb(118, 150, 78);
        case Continent::Australia:
            return rgb(156, 108, 156);
    }
    return rgb(176, 164, 96);
}

}  // namespace

namespace tid = template_ids;

void PageRenderer::drawBoardPage() {
    drawMap();
    drawLabels();
    drawControlBar();
    if (showsPanel(s_.screen)) drawPanel();
    drawDialogs();
}

void PageRenderer::drawMap() {
    fillRect(page_, nearAnchor(-250, -511, 522, -48), colour::frameBrown);
    outlineRect(page_, nearAnchor(-247, -508, 519, -51), colour::frameBevel);
    const Rect map = nearAnchor(-244, -505, 516, -54);
    fillRect(page_, map, colour::sea);
    for (int y = map.top + 9; y <= map.bottom; y += 17) {
        for (int x = map.left + ((y / 17) % 3) * 11; x + 8 <= map.right; x += 37) {
            hLine(page_, x, x + 8, y, colour::seaWave);
        }
    }
    for (int n = 1; n <= kTerritoryCount; ++n) {
        const Rect box = lg::labelBox(s_.anchor, n);
        const Colour land = shade(landColour(continentOf(n)), (n % 3 - 1) * 8);
        fillLand(map, {box.left + 13, box.top + 12}, 40, 31, land);
    }
}

void PageRenderer::fillLand(const Rect& clip, Point c, int rx, int ry, Colour land) {
    const long long rx2 = static_cast<long long>(rx) * rx;
    const long long ry2 = static_cast<long long>(ry) * ry;
    for (int y = std::max(c.y - ry, clip.top); y <= std::min(c.y + ry, clip.bottom); ++y) {
        for (int x = std::max(c.x - rx, clip.left); x <= std::min(c.x + rx, clip.right); ++x) {
            const long long dx = x - c.x;
            const long long dy = y - c.y;
            if (dx * dx * ry2 + dy * dy * rx2 <= rx2 * ry2) page_.setPixelClipped(x, y, land);
        }
    }
}

void PageRenderer::drawLabels() {
    for (int n = 1; n <= kTerritoryCount; ++n) {
        const TerritoryLook& t = s_.territories[static_cast<std::size_t>(n - 1)];
        const Rect box = lg::labelBox(s_.anchor, n);
        outlineRect(page_, Rect{box.left - 1, box.top - 1, box.right + 1, box.bottom + 1},
                    colour::labelRim);
        const auto label = lg::labelColour(static_cast<PlayerColour>(t.owner));
        fillRect(page_, box, label.value_or(colour::neutralLabel));
        const Rect count = lg::armyCountRect(box);
        fillRect(page_, count, lg::kArmyPaper);
        if (t.armies >= 0 && armiesFit(t.armies)) {
            const int width = numberWidth(t.armies, FONT_ARMIES);
            number({count.left + (count.width() - width) / 2, count.top + 2}, t.armies, FONT_ARMIES,
                   lg::kArmyInk, lg::kArmyPaper);
        }
    }
}

void PageRenderer::drawControlBar() {
    const Point a = s_.anchor;
    fillRect(page_, nearAnchor(-250, -22, 2, 28), colour::frameBrown);
    vLine(page_, a.x + 3, a.y - 22, a.y + 28, colour::frameBevel);
    vLine(page_, a.x + 4, a.y - 22, a.y + 28, colour::frameLight);
    vLine(page_, a.x + 5, a.y - 22, a.y + 28, colour::frameDark);
    fillRect(page_, nearAnchor(6, -22, 522, 5), colour::statusRow);
    fillRect(page_, nearAnchor(6, 6, 522, 28), colour::tabRow);
    putTemplate(tid::boardFrame, at(-6, -10));

    // The user's colour.
    text(at(-112, -3), "YOU", colour::barText);
    fillRect(page_, nearAnchor(-81, -5, -58, 7), colours::black);
    fillRect(page_, nearAnchor(-80, -4, -59, 6), swatchColour(s_.colour));

    // The phase tabs.
    struct Tab {
        Rect rect;
        std::string_view name;
        int phase;
    };
    const Tab tabs[] = {
        {nearAnchor(48, 11, 113, 23), "DEPLOY", 1},
        {nearAnchor(115, 11, 161, 22), "ATTACK", 2},
        {nearAnchor(163, 10, 208, 22), "FORTIFY", 3},
    };
    for (const Tab& tab : tabs) {
        const bool current = tab.phase == s_.phase;
        fillRect(page_, tab.rect, current ? colour::tabHighlight : colour::tabPlain);
        const int x = tab.rect.left + (tab.rect.width() - textWidth(tab.name)) / 2;
        text({x, tab.rect.top + (tab.rect.height() - kGlyphHeight) / 2}, tab.name,
             current ? colour::tabTextDark : colour::tabTextLight);
    }

    // The status row: what the turn waits for.
    switch (s_.phase) {
        case 1:
            text(at(14, -13), "PLACE YOUR ARMIES", colour::barText);
            break;
        case 2:
            text(at(14, -13), "ATTACK", colour::barText);
            text(at(160, -11), "END ATTACK", colour::barText);
            putTemplate(tid::attackButtonGreen, at(219, -11));
            break;
        case 3:
            text(at(14, -13), "FORTIFY", colour::barText);
            text(at(166, -11), "END TURN", colour::barText);
            putTemplate(tid::fortifySquareGreen, at(221, -12));
            break;
        default:
            text(at(14, -13), "WAIT", colour::barText);
            putTemplate(tid::brownBar, at(85, -9));
            break;
    }

    if (s_.smallGreenButton) {
        fillRoundedBox(page_, nearAnchor(224, 9, 239, 20), 3, colour::greenButtonRim);
        fillRoundedBox(page_, nearAnchor(225, 10, 238, 19), 2, colour::greenButton);
        putTemplate(tid::smallGreenPatch, at(227, 11));
    }
}

void PageRenderer::drawPanel() {
    const Point p = *layout_.panelCorner;
    fillRect(page_, around(p, -7, -9, 579, 454), colour::panelShadow);
    fillRoundedBox(page_, around(p, -3, -5, 575, 450), 8, colour::panelRim);
    fillRoundedBox(page_, around(p, -1, -3, 573, 448), 6, colour::panelRule);
    fillRoundedBox(page_, around(p, 0, -2, 572, 447), 5, colour::parchment);
    putTemplate(tid::parchmentCorner, p.translated(-7, -9));
    text(p.translated(20, 12), s_.panel.gameEndButton ? "GAME OVER" : "REINFORCEMENTS",
         colour::panelInk);

    for (std::size_t i = 0; i < layout_.markers.size(); ++i) {
        const Point c = layout_.markers[i];
        const Rect face = around(c, -kMarkerHalfWidth, 2, kMarkerHalfWidth, 13);
        fillRect(page_, face, colour::fieldFace);
        outlineRect(page_, face, colour::fieldRim);
        putTemplate(tid::panelMarker, c.translated(-kMarkerHalfWidth, -1));
    }

    // The score: cream digits on black.
    text(p.translated(320, 99), "SCORE", colour::panelInk);
    const Rect scoreBox = around(p, 359, 88, 446, 117);
    fillRect(page_, scoreBox, colours::black);
    const int w = numberWidth(s_.score, FONT_STATS);
    const int h = numberHeight(s_.score, FONT_STATS);
    number({scoreBox.left + (scoreBox.width() - w) / 2, scoreBox.top + (scoreBox.height() - h) / 2},
           s_.score, FONT_STATS, colour::scoreInk, colours::black);

    if (s_.panel.stepper) {
        putTemplate(tid::upperTanFaceDark, p.translated(200, 152));
        fillRect(page_, around(p, 214, 154, 239, 169), colour::tanTrack);
        putTemplate(tid::upperTanEdgeDark, p.translated(240, 150));
        putTemplate(tid::lowerTanEdgeDark, p.translated(280, 195));
        if (!s_.panel.colourButtons) putTemplate(tid::lowerTanFaceDark, p.translated(200, 196));
    }
    if (s_.panel.colourButtons) {
        putTemplate(tid::yellowButton, p.translated(99, 208));
        putTemplate(tid::redButton, p.translated(193, 209));
        drawGlossyButton(around(p, 290, 209, 370, 234), rgb(138, 86, 204), tid::violetButton,
                         p.translated(314, 216));
        drawGlossyButton(around(p, 386, 210, 466, 235), rgb(56, 168, 64), tid::greenButton,
                         p.translated(410, 216));
        drawGlossyButton(around(p, 482, 213, 560, 230), rgb(40, 112, 224), tid::blueBar,
                         p.translated(502, 217));
    }
    if (s_.panel.gameEndButton) drawGameEndButton(p);
}

void PageRenderer::drawGlossyButton(const Rect& face, Colour base, int templateId,
                                    Point bandTopLeft) {
    for (int y = face.top; y <= face.bottom; ++y) {
        Colour c = paint::glossAt(base, y - face.top, face.height());
        // A softer shine above the band keeps the green button's top
        // rows from passing for the light green patch.
        if (y < bandTopLeft.y) c = mix(c, base, 1, 3);
        for (int x = face.left; x <= face.right; ++x) {
            if (insideRoundedBox(face, 6, x, y)) page_.setPixelClipped(x, y, c);
        }
    }
    putTemplate(templateId, bandTopLeft, face);
}

void PageRenderer::drawGameEndButton(Point p) {
    const Rect face = around(p, 292, 403, 412, 439);
    fillRoundedBox(page_, face, 5, colour::fieldRim);
    fillRoundedBox(page_, around(p, 293, 404, 411, 438), 4, colour::tanFace);
    const Rect strip = around(p, 296, 434, 408, 439);
    const Image* stripPicture = pictures().find(tid::tanStripDark);
    if (stripPicture != nullptr) {
        for (int x = strip.left; x <= strip.right; x += stripPicture->width()) {
            putTemplate(tid::tanStripDark,
                        {std::min(x, strip.right - stripPicture->width() + 1), strip.top}, face);
        }
    }
    const std::string_view label = "CONTINUE";
    text({face.left + (face.width() - textWidth(label)) / 2, face.top + 12}, label,
         colour::panelInk);
}

void PageRenderer::drawDialogs() {
    static constexpr std::string_view kTitles[] = {"PLAYER JOINING", "PLAYER GONE", "GAME OVER"};
    std::size_t title = 0;
    const DialogButtons& b = s_.buttons;
    const bool shown[] = {b.yes || b.no, b.startGame, b.playAgain};
    for (const Rect& box : layout_.dialogBoxes) {
        while (title < 3 && !shown[title]) ++title;
        fillRect(page_, box, colour::dialogNavy);
        outlineRect(page_, box, colour::dialogRim);
        if (title < 3) {
            text({box.left + 6, box.top + 5}, kTitles[title], colour::dialogTitle);
        }
        ++title;
    }
    drawDialogButton(layout_.yes, tid::yesText);
    drawDialogButton(layout_.no, tid::noText);
    drawDialogButton(layout_.startGame, tid::startGameText);
    drawDialogButton(layout_.playAgain, tid::playAgainText);
}

void PageRenderer::drawDialogButton(const std::optional<DialogButtonPlace>& place, int templateId) {
    if (!place) return;
    verticalGradient(page_, place->box, colour::buttonTop, colour::buttonBottom);
    outlineRect(page_, place->box, colour::buttonRim);
    putTemplateCentred(templateId, place->word);
}

}  // namespace ardwyn::sim::page_drawing
