#include "sim/game_renderer.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "board/label_geometry.h"
#include "imaging/glyph_library.h"
#include "imaging/glyph_render.h"
#include "imaging/template_ids.h"
#include "imaging/template_library.h"
#include "sim/page_layout.h"
#include "sim/page_painter.h"

namespace ardwyn::sim {

namespace {

namespace tid = template_ids;
namespace lg = label_geometry;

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

const TemplateLibrary& pictures() {
    static const TemplateLibrary library = TemplateLibrary::builtIn();
    return library;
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

class PageRenderer {
  public:
    PageRenderer(const Scenario& s, std::vector<TemplatePlacement>* placed)
        : s_(s),
          layout_(layoutPage(s)),
          page_(std::max(s.pageSize.width, 1), std::max(s.pageSize.height, 1), colour::wood),
          placed_(placed) {}

    Image render() {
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

  private:
    // Pastes template `id` with its top-left at `topLeft`; `area` is where
    // it or a sibling picture may match (its own rectangle by default).
    void putTemplate(int id, Point topLeft, std::optional<Rect> area = std::nullopt) {
        const Image* picture = pictures().find(id);
        if (picture == nullptr) return;
        paste(page_, *picture, topLeft);
        if (placed_ != nullptr) {
            const Rect own{topLeft.x, topLeft.y, topLeft.x + picture->width() - 1,
                           topLeft.y + picture->height() - 1};
            placed_->push_back({id, area.value_or(own)});
        }
    }
    // The same with the picture's centre (the point a search reports) given.
    void putTemplateCentred(int id, Point centre, std::optional<Rect> area = std::nullopt) {
        const Image* picture = pictures().find(id);
        if (picture == nullptr) return;
        putTemplate(id, {centre.x - picture->width() / 2, centre.y - picture->height() / 2}, area);
    }

    // Labels: crisp block capitals, or anti-aliased when the scenario asks.
    void text(Point topLeft, std::string_view words, Colour ink, int scale = 1) {
        if (s_.smoothText > 0) {
            drawSmoothText(page_, topLeft, words, ink, scale, s_.smoothText);
        } else {
            drawText(page_, topLeft, words, ink, scale);
        }
    }
    // Digits: the font's glyph runs, or its shapes rasterised anti-aliased
    // over the paper already painted.
    void number(Point topLeft, int value, int fontId, Colour ink, Colour paper) {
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

    [[nodiscard]] Point at(int dx, int dy) const { return s_.anchor.translated(dx, dy); }
    [[nodiscard]] Rect around(Point o, int l, int t, int r, int b) const {
        return Rect{o.x + l, o.y + t, o.x + r, o.y + b};
    }
    [[nodiscard]] Rect nearAnchor(int l, int t, int r, int b) const {
        return around(s_.anchor, l, t, r, b);
    }

    // --- The site's header with the home icon at its right ---------------
    void drawHeader() {
        const int w = page_.width();
        fillRect(page_, Rect{0, 0, w - 1, 43}, colour::headerNavy);
        hLine(page_, 0, w - 1, 44, colour::headerRule);
        text({16, 8}, "RISK", colour::headerGold, 3);
        text({96, 18}, "WORLD DOMINATION", colour::headerText);
        // A loose search finds the icon a pixel or two off its place too.
        putTemplate(tid::homeIcon, {w - 33, 13}, Rect{w - 36, 10, w - 8, 38});
    }

    // --- Board screens ----------------------------------------------------
    void drawBoardPage() {
        drawMap();
        drawLabels();
        drawControlBar();
        if (showsPanel(s_.screen)) drawPanel();
        drawDialogs();
    }

    void drawMap() {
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

    void fillLand(const Rect& clip, Point c, int rx, int ry, Colour land) {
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

    void drawLabels() {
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
                number({count.left + (count.width() - width) / 2, count.top + 2}, t.armies,
                       FONT_ARMIES, lg::kArmyInk, lg::kArmyPaper);
            }
        }
    }

    void drawControlBar() {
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

    void drawPanel() {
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
        number({scoreBox.left + (scoreBox.width() - w) / 2,
                scoreBox.top + (scoreBox.height() - h) / 2},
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

    void drawGlossyButton(const Rect& face, Colour base, int templateId, Point bandTopLeft) {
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

    void drawGameEndButton(Point p) {
        const Rect face = around(p, 292, 403, 412, 439);
        fillRoundedBox(page_, face, 5, colour::fieldRim);
        fillRoundedBox(page_, around(p, 293, 404, 411, 438), 4, colour::tanFace);
        const Rect strip = around(p, 296, 434, 408, 439);
        const Image* stripPicture = pictures().find(tid::tanStripDark);
        if (stripPicture != nullptr) {
            for (int x = strip.left; x <= strip.right; x += stripPicture->width()) {
                putTemplate(tid::tanStripDark,
                            {std::min(x, strip.right - stripPicture->width() + 1), strip.top},
                            face);
            }
        }
        const std::string_view label = "CONTINUE";
        text({face.left + (face.width() - textWidth(label)) / 2, face.top + 12}, label,
             colour::panelInk);
    }

    void drawDialogs() {
        static constexpr std::string_view kTitles[] = {"PLAYER JOINING", "PLAYER GONE",
                                                       "GAME OVER"};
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

    void drawDialogButton(const std::optional<DialogButtonPlace>& place, int templateId) {
        if (!place) return;
        verticalGradient(page_, place->box, colour::buttonTop, colour::buttonBottom);
        outlineRect(page_, place->box, colour::buttonRim);
        putTemplateCentred(templateId, place->word);
    }

    // --- Lobby screens ----------------------------------------------------
    void drawPlayPage() {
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

    void drawBlueFramePage() {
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

    void drawYellowPage() {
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
            hLine(page_, left, right, top + row,
                  mix(rgb(255, 234, 100), rgb(250, 194, 18), row, 22));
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

    void drawSmallYellowPage() {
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

    void drawTealPage() {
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

    const Scenario& s_;
    PageLayout layout_;
    Image page_;
    std::vector<TemplatePlacement>* placed_;
};

}  // namespace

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
    return PageRenderer(bounded, placed).render();
}

}  // namespace ardwyn::sim
