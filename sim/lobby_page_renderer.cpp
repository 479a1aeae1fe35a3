// The site's pages around the game: the lobby, the welcome frame, the game
// over page, the waiting table and the new theme's chat page.
#include <string_view>

#include "imaging/glyph_render.h"
#include "imaging/template_ids.h"
#include "sim/page_painter.h"
#include "sim/page_renderer.h"

namespace ardwyn::sim::page_drawing {

namespace tid = template_ids;

void PageRenderer::drawPlayPage() {
    const Point a = s_.anchor;
    fillRect(page_, Rect{0, 45, page_.width() - 1, page_.height() - 1}, rgb(34, 40, 56));
    const Rect lobby = nearAnchor(-300, -330, 420, 140);
    fillRect(page_, lobby, rgb(24, 28, 36));
    outlineRect(page_, lobby, rgb(70, 80, 100));
    text(at(-280, -310), "GAME LOBBY", rgb(200, 210, 230), 2);
    static constexpr std::string_view kTables[] = {"TABLE 1   3 PLAYERS", "TABLE 2   5 PLAYERS",
                                                   "TABLE 3   2 PLAYERS", "TABLE 4   OPEN"};
    int y = a.y - 270;
    for (std::string_view line : kTables) {
        text({a.x - 280, y}, line, rgb(150, 160, 180));
        y += 22;
    }
    fillRect(page_, nearAnchor(-60, -40, 140, 40), colours::black);
    // The bright blue PLAY button, 20 rows from the top shade to the bottom one.
    const Rect button = nearAnchor(-4, -10, 75, 9);
    for (int row = 0; row < 20; ++row) {
        const Colour c = mix(rgb(96, 182, 255), rgb(16, 96, 226), row, 19);
        for (int x = button.left; x <= button.right; ++x) {
            if (insideRoundedBox(button, 9, x, button.top + row)) {
                page_.setPixelClipped(x, button.top + row, c);
            }
        }
    }
    hLine(page_, a.x, a.x + 15, a.y - 7, rgb(178, 222, 255));
    putTemplate(tid::playButtonEnd, at(-5, -10));
    putTemplate(tid::playWord, at(17, -8));
}

void PageRenderer::drawBlueFramePage() {
    fillRect(page_, Rect{0, 45, page_.width() - 1, page_.height() - 1}, rgb(26, 85, 176));
    const Rect frame = nearAnchor(-5, -5, 430, 280);
    fillRoundedBox(page_, frame, 11, rgb(204, 234, 255));
    fillRoundedBox(page_, nearAnchor(-4, -4, 429, 279), 10, rgb(146, 204, 250));
    fillRoundedBox(page_, nearAnchor(-1, -1, 426, 276), 7, rgb(90, 150, 220));
    fillRoundedBox(page_, nearAnchor(0, 0, 425, 275), 6, colours::white);
    putTemplate(tid::blueFrameCorner, at(-11, -11));
    text(at(20, 20), "WELCOME TO RISK", rgb(30, 60, 120), 2);
    text(at(20, 60), "CONQUER THE WORLD IN A", rgb(80, 100, 140));
    text(at(20, 74), "GAME FOR TWO TO SIX.", rgb(80, 100, 140));

    // The large yellow button: the face picture at its left, the same
    // rows continued to the right, ends rounded.
    const Rect face = nearAnchor(106, 150, 226, 177);
    for (int row = 0; row < 28; ++row) {
        Colour c;
        if (row == 0 || row == 27) {
            c = rgb(210, 108, 0);
        } else if (row <= 4) {
            c = mix(rgb(250, 140, 0), rgb(255, 160, 20), row - 1, 3);
        } else if (row <= 22) {
            c = mix(rgb(255, 230, 110), rgb(246, 192, 20), row - 5, 17);
        } else {
            c = mix(rgb(255, 160, 20), rgb(250, 140, 0), row - 23, 3);
        }
        for (int x = face.left; x <= face.right; ++x) {
            if (insideRoundedBox(face, 8, x, face.top + row)) {
                page_.setPixelClipped(x, face.top + row, c);
            }
        }
    }
    putTemplate(tid::largeYellowFace, at(110, 150), face);
    text(at(152, 160), "PLAY NOW", rgb(90, 50, 0));
}

void PageRenderer::drawYellowPage() {
    const Point a = s_.anchor;
    fillRect(page_, Rect{0, 45, page_.width() - 1, page_.height() - 1}, rgb(48, 30, 70));
    const Rect box = nearAnchor(-120, -150, 300, 80);
    fillRect(page_, box, rgb(70, 46, 100));
    outlineRect(page_, box, rgb(120, 90, 160));
    text(at(-100, -130), "GAME OVER", rgb(230, 220, 255), 2);
    text(at(-100, -96), "THANK YOU FOR PLAYING", rgb(190, 180, 220));

    // A yellow action button: orange left and right ends, an orange top
    // row and an orange ledge below, dark words on the face.
    const int left = a.x - 3;
    const int right = a.x + 150;
    const int top = a.y - 11;
    for (int row = 0; row < 23; ++row) {
        hLine(page_, left, right, top + row, mix(rgb(255, 234, 100), rgb(250, 194, 18), row, 22));
    }
    hLine(page_, left + 1, right - 1, top, rgb(255, 150, 0));
    for (int x : {left, right}) vLine(page_, x, top, top + 22, rgb(210, 108, 0));
    for (int x : {left + 1, left + 2, right - 2, right - 1}) {
        vLine(page_, x, top, top + 22, rgb(255, 150, 0));
    }
    fillRect(page_, Rect{left, top + 23, right, top + 25}, rgb(255, 150, 0));
    putTemplate(tid::yellowEndShort, {left, top});
    text(at(40, -4), "PLAY AGAIN", rgb(33, 33, 33));
}

void PageRenderer::drawSmallYellowPage() {
    fillRect(page_, Rect{0, 45, page_.width() - 1, page_.height() - 1}, rgb(20, 60, 50));
    const Rect box = nearAnchor(-150, -120, 350, 100);
    fillRect(page_, box, rgb(30, 80, 66));
    outlineRect(page_, box, rgb(70, 130, 110));
    text(at(-130, -100), "WAITING FOR PLAYERS", rgb(220, 240, 230));
    text(at(-130, -70), "2 OF 4 SEATS TAKEN", rgb(160, 200, 180));

    const Rect face = nearAnchor(-10, -13, 80, 13);
    for (int row = 0; row < 27; ++row) {
        Colour c;
        if (row <= 2) {
            c = mix(rgb(236, 124, 0), rgb(255, 152, 16), row, 2);
        } else if (row <= 23) {
            c = mix(rgb(255, 238, 130), rgb(248, 196, 24), row - 3, 20);
        } else {
            c = mix(rgb(255, 152, 16), rgb(220, 112, 0), row - 24, 2);
        }
        for (int x = face.left; x <= face.right; ++x) {
            if (insideRoundedBox(face, 6, x, face.top + row)) {
                page_.setPixelClipped(x, face.top + row, c);
            }
        }
    }
    putTemplate(tid::smallYellowFace, at(-6, -13), face);
    text(at(22, -3), "READY", rgb(90, 50, 0));
}

void PageRenderer::drawTealPage() {
    const Point a = s_.anchor;
    const int w = page_.width();
    const int h = page_.height();
    fillRect(page_, Rect{0, 45, w - 1, h - 1}, rgb(18, 142, 150));
    hLine(page_, 0, w - 1, a.y - 9, rgb(90, 200, 204));
    fillRect(page_, Rect{0, a.y - 6, w - 1, a.y}, rgb(14, 130, 138));
    fillRect(page_, Rect{0, a.y + 1, w - 1, h - 1}, rgb(10, 118, 126));

    // The dark chat box whose top-right corner is the anchor.
    const int boxLeft = a.x - 100;
    const int boxBottom = a.y + 360;
    hLine(page_, boxLeft, a.x + 2, a.y - 3, rgb(6, 80, 86));
    vLine(page_, a.x + 2, a.y - 3, boxBottom, rgb(6, 80, 86));
    hLine(page_, boxLeft, a.x + 1, a.y - 2, rgb(120, 124, 128));
    vLine(page_, a.x + 1, a.y - 2, boxBottom, rgb(120, 124, 128));
    fillRect(page_, Rect{boxLeft, a.y - 1, a.x, a.y + 4}, rgb(54, 56, 60));
    fillRect(page_, Rect{boxLeft, a.y + 5, a.x, boxBottom}, rgb(46, 48, 52));
    static constexpr std::string_view kChat[] = {"HI ALL", "GL HF", "READY?", "GO!"};
    int y = a.y + 14;
    for (std::string_view line : kChat) {
        text({boxLeft + 6, y}, line, rgb(170, 170, 170));
        y += 16;
    }
    putTemplate(tid::tealFrame, at(-6, -10));

    // The seat list and the sea-green ready patch.
    const Rect seats = nearAnchor(200, -60, 600, 300);
    fillRect(page_, seats, rgb(8, 96, 104));
    outlineRect(page_, seats, rgb(60, 170, 176));
    text(at(220, -40), "SEATS", rgb(200, 236, 238), 2);
    outlineRect(page_, nearAnchor(649, -106, 659, -90), rgb(20, 70, 50));
    putTemplate(tid::seaGreenPatch, at(650, -105));
    text(at(590, -101), "READY", rgb(200, 236, 238));
}

}  // namespace ardwyn::sim::page_drawing
