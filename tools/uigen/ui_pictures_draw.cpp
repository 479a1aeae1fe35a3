#include "tools/uigen/ui_pictures_draw.h"

#include <cstdlib>

#include "resources/ui/resource_ids.h"
#include "tools/uigen/letters.h"
#include "tools/uigen/paint.h"

namespace ardwyn::uigen {

namespace ids = ui::ids;

namespace {

const Colour kNavyTop = rgb(34, 52, 92);
const Colour kNavyBottom = rgb(14, 22, 46);
const Colour kEdgeLight = rgb(120, 150, 200);
const Colour kEdgeDark = rgb(6, 10, 22);
const Colour kPanelPaper = rgb(232, 236, 242);
const Colour kBandPaper = rgb(204, 213, 228);
// Around the rounded corners of a button: the colour of the frame it sits in.
const Colour kButtonSurround = rgb(16, 26, 52);

// The button frames of the skin, top-left corners in client pixels.
constexpr Point kButtonSpots[] = {{10, 234}, {118, 234}, {10, 267}, {118, 267}};

}  // namespace

Image drawSkin() {
    Image skin(227, 328);
    verticalGradient(skin, {0, 0, 226, 327}, kNavyTop, kNavyBottom);
    frameRect(skin, {0, 0, 226, 327}, kEdgeLight);

    // The preview area; the panel itself lies at (8, 11), 212 x 177.
    bevelRect(skin, {5, 8, 222, 190}, kEdgeDark, kEdgeLight);
    fillRect(skin, {6, 9, 221, 189}, rgb(60, 78, 112));
    fillRect(skin, {8, 11, 219, 187}, kPanelPaper);

    // The statistics band: games and high score (rows 193-206), a spare row below.
    bevelRect(skin, {5, 192, 222, 223}, kEdgeDark, kEdgeLight);
    verticalGradient(skin, {6, 193, 221, 222}, kBandPaper, rgb(180, 192, 212));
    fillRect(skin, {112, 195, 112, 205}, rgb(140, 152, 175));

    // The four button frames.
    for (const Point p : kButtonSpots) {
        bevelRect(skin, {p.x - 2, p.y - 2, p.x + 100, p.y + 34}, kEdgeDark, kEdgeLight);
        fillRect(skin, {p.x - 1, p.y - 1, p.x + 99, p.y + 33}, kButtonSurround);
    }

    // The status bar: status line on the left, elapsed time on the right.
    bevelRect(skin, {4, 306, 222, 326}, kEdgeDark, kEdgeLight);
    verticalGradient(skin, {5, 307, 221, 325}, rgb(214, 222, 234), rgb(186, 198, 216));
    fillRect(skin, {161, 308, 161, 324}, rgb(130, 142, 166));
    return skin;
}

Image drawMarker() {
    Image marker(23, 23, colours::white);
    // A cut gem seen from the side, point down: a crown from row 3 to row 8,
    // then the pavilion narrowing to the point at (11, 20).
    auto inside = [](int x, int y) {
        if (y < 3 || y > 20) return false;
        if (y <= 8) {
            const int half = 4 + (y - 3) * 5 / 5;  // 4 at the table, 9 at the girdle
            return std::abs(x - 11) <= half;
        }
        const int half = 9 * (20 - y) / 12;
        return std::abs(x - 11) <= half;
    };
    const Colour outline = rgb(110, 0, 8);
    paintWhere(marker, inside, [&](int x, int y) {
        const bool edge =
            !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
        if (edge) return outline;
        if (y <= 8) return x < 11 ? rgb(255, 128, 128) : rgb(232, 52, 52);
        if (y == 9) return rgb(150, 0, 12);
        return x < 11 ? rgb(214, 24, 30) : rgb(172, 8, 16);
    });
    return marker;
}

Image drawButton(const char* label, ButtonLook look, bool alarm) {
    struct Scheme {
        Colour top, bottom, ink;
    };
    Scheme s{};
    switch (look) {
        case ButtonLook::Normal:
            s = alarm ? Scheme{rgb(204, 72, 60), rgb(128, 28, 22), rgb(255, 255, 255)}
                      : Scheme{rgb(76, 118, 196), rgb(30, 60, 132), rgb(255, 255, 255)};
            break;
        case ButtonLook::Hover:
            s = alarm ? Scheme{rgb(240, 120, 100), rgb(170, 50, 40), rgb(255, 236, 130)}
                      : Scheme{rgb(118, 166, 238), rgb(52, 96, 182), rgb(255, 236, 130)};
            break;
        case ButtonLook::Pressed:
            s = alarm ? Scheme{rgb(110, 24, 18), rgb(180, 60, 48), rgb(240, 240, 240)}
                      : Scheme{rgb(24, 48, 108), rgb(62, 102, 172), rgb(240, 240, 240)};
            break;
        case ButtonLook::Disabled:
            s = Scheme{rgb(150, 152, 158), rgb(108, 110, 118), rgb(196, 198, 204)};
            break;
    }
    Image button(99, 33, kButtonSurround);
    const Rect box{0, 0, 98, 32};
    paintWhere(
        button, [&](int x, int y) { return insideRoundedBox(box, 7, x, y); },
        [&](int x, int y) {
            const bool rim =
                !insideRoundedBox(box, 7, x - 1, y) || !insideRoundedBox(box, 7, x + 1, y) ||
                !insideRoundedBox(box, 7, x, y - 1) || !insideRoundedBox(box, 7, x, y + 1);
            if (rim) return look == ButtonLook::Pressed ? kEdgeDark : kEdgeLight;
            return mix(s.top, s.bottom, y, 32);
        });
    const int width = lettersWidth(label, 1) + 1;  // the bold stroke adds a column
    const int shift = look == ButtonLook::Pressed ? 1 : 0;
    const int x = (99 - width) / 2 + shift;
    const int y = (33 - kLetterRows) / 2 + shift;
    // A dark shadow, then the letters twice for a heavier stroke.
    drawLetters(button, x + 1, y + 1, label, 1, mix(s.bottom, kEdgeDark, 1, 2));
    drawLetters(button, x, y, label, 1, s.ink);
    drawLetters(button, x + 1, y, label, 1, s.ink);
    return button;
}

Image drawAppIcon() {
    Image icon(32, 32, colours::white);
    const Rect box{1, 1, 30, 30};
    paintWhere(
        icon, [&](int x, int y) { return insideRoundedBox(box, 6, x, y); },
        [&](int, int y) { return mix(kNavyTop, rgb(70, 110, 190), y, 31); });
    drawLetters(icon, 6, 3, "A", 4, rgb(255, 214, 80));
    // A small red gem in the lower right corner, the assistant's marker.
    for (int y = 0; y < 6; ++y) {
        for (int x = -(5 - y); x <= 5 - y; ++x)
            icon.setPixelClipped(24 + x, 22 + y, rgb(220, 30, 30));
    }
    return icon;
}

Image drawSoundPlayIcon() {
    Image icon(16, 16, colours::white);
    // A loudspeaker and two sound waves.
    fillRect(icon, {2, 6, 4, 9}, rgb(40, 40, 48));
    for (int x = 5; x <= 8; ++x) fillRect(icon, {x, 8 - (x - 3), x, 7 + (x - 3)}, rgb(40, 40, 48));
    for (int y = 5; y <= 10; ++y) icon.setPixel(11, y, rgb(30, 80, 200));
    for (int y = 3; y <= 12; ++y) icon.setPixel(13, y, rgb(30, 80, 200));
    return icon;
}

Image drawSoundBrowseIcon() {
    Image icon(16, 16, colours::white);
    // An open folder.
    const Colour edge = rgb(140, 100, 20);
    fillRect(icon, {1, 3, 6, 4}, rgb(230, 190, 70));
    fillRect(icon, {1, 5, 14, 13}, rgb(246, 210, 90));
    frameRect(icon, {1, 5, 14, 13}, edge);
    fillRect(icon, {1, 3, 6, 3}, edge);
    fillRect(icon, {3, 8, 15, 8}, edge);
    return icon;
}

std::map<int, Image> drawUiPictures() {
    std::map<int, Image> pictures;
    pictures.emplace(ids::kSkinBitmap, drawSkin());
    pictures.emplace(ids::kMarkerBitmap, drawMarker());
    pictures.emplace(ids::kAppIcon, drawAppIcon());
    pictures.emplace(ids::kSoundPlayIcon, drawSoundPlayIcon());
    pictures.emplace(ids::kSoundBrowseIcon, drawSoundBrowseIcon());

    struct Set {
        const char* label;
        bool alarm;
        int normal, hover, pressed, disabled;
    };
    const Set sets[] = {
        {"AUTOPLAY", false, ids::kAutoPlayNormal, ids::kAutoPlayHover, ids::kAutoPlayPressed,
         ids::kAutoPlayDisabled},
        {"STOP", true, ids::kStopNormal, ids::kStopHover, ids::kStopPressed, ids::kStopDisabled},
        {"PLAY HINT", false, ids::kPlayHintNormal, ids::kPlayHintHover, ids::kPlayHintPressed,
         ids::kPlayHintDisabled},
        {"SHOW HINT", false, ids::kShowHintNormal, ids::kShowHintHover, ids::kShowHintPressed,
         ids::kShowHintDisabled},
        {"COLLAPSE", false, ids::kCollapseNormal, ids::kCollapseHover, ids::kCollapsePressed,
         ids::kCollapseDisabled},
        {"EXPAND", false, ids::kExpandNormal, ids::kExpandHover, ids::kExpandPressed,
         ids::kExpandDisabled},
    };
    for (const Set& s : sets) {
        pictures.emplace(s.normal, drawButton(s.label, ButtonLook::Normal, s.alarm));
        pictures.emplace(s.hover, drawButton(s.label, ButtonLook::Hover, s.alarm));
        pictures.emplace(s.pressed, drawButton(s.label, ButtonLook::Pressed, s.alarm));
        pictures.emplace(s.disabled, drawButton(s.label, ButtonLook::Disabled, s.alarm));
    }
    return pictures;
}

bool isIconId(int id) {
    return id == ids::kAppIcon || id == ids::kSoundPlayIcon || id == ids::kSoundBrowseIcon;
}

}  // namespace ardwyn::uigen
