#include "tools/templategen/template_pictures.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string_view>
#include <vector>

#include "imaging/template_ids.h"
#include "tools/templategen/canvas.h"
#include "tools/templategen/pixel_font.h"

namespace ardwyn::templategen {

namespace {

namespace ids = template_ids;

// Colours shared by several pictures. A page drawn around the pictures should
// keep its own large areas clear of the flat ones (parchment against the
// panel marker, the frame brown against the brown bar, the teal frame against
// the sea-green patch).
namespace palette {
const Colour white = rgb(255, 255, 255);
const Colour black = rgb(0, 0, 0);
const Colour frameBrown = rgb(72, 44, 26);
const Colour parchment = rgb(234, 216, 164);
const Colour parchmentLow = rgb(228, 206, 150);
const Colour orange = rgb(255, 150, 0);
const Colour orangeDark = rgb(210, 108, 0);
const Colour dialogBlueTop = rgb(44, 70, 140);
const Colour dialogBlueBottom = rgb(22, 40, 100);
const Colour playBlueTop = rgb(96, 182, 255);
const Colour playBlueBottom = rgb(16, 96, 226);
const Colour tanLight = rgb(240, 218, 172);
const Colour tanTop = rgb(216, 184, 132);
const Colour tanBottom = rgb(194, 158, 106);
const Colour tanDark = rgb(140, 106, 62);
const Colour tanInk = rgb(96, 64, 32);
const Colour stripeGrey = rgb(150, 150, 146);
}  // namespace palette

// ---------------------------------------------------------------------------
// Shared looks

// A band of a glossy button face (glossAt): `faceRows` is the height of the
// whole face; the picture shows `height` rows of it from `firstRow`.
Image glossyBand(int width, int height, Colour base, int firstRow, int faceRows) {
    Image image(width, height);
    paintEach(image, [&](int, int y) { return glossAt(base, firstRow + y, faceRows); });
    return image;
}

// A whole glossy button with rounded corners and a one-pixel rim, standing on `outside`.
Image glossyButton(int width, int height, Colour base, Colour rim, Colour outside) {
    Image image = glossyBand(width, height, base, 0, height);
    const Rect box{0, 0, width - 1, height - 1};
    roundedBorder(image, box, 6, 1, rim);
    clearOutsideRoundedBox(image, box, 6, outside);
    // The small reflection in the upper left corner that every such button shows.
    hLine(image, 6, 14, 2, mix(base, palette::white, 9, 10));
    return image;
}

// A small glossy button (the phase buttons) on the dark frame of the phase bar.
Image smallGlossyButton(int width, int height, int radius, Colour base) {
    Image image = glossyBand(width, height, base, 0, height);
    const Rect box{0, 0, width - 1, height - 1};
    roundedBorder(image, box, radius, 1, shade(base, -100));
    clearOutsideRoundedBox(image, box, radius, palette::frameBrown);
    image.setPixel(radius, 1, palette::white);
    image.setPixel(radius + 1, 1, palette::white);
    return image;
}

// White words centred on the dark blue face of a pop-up dialog button.
Image dialogButtonWords(int width, int height, std::string_view words, int emboldening) {
    Image image(width, height);
    verticalGradient(image, {0, 0, width - 1, height - 1}, palette::dialogBlueTop,
                     palette::dialogBlueBottom);
    const int x = (width - textWidth(FontFace::Small, words, emboldening)) / 2;
    const int y = (height - textHeight(FontFace::Small)) / 2;
    drawText(image, FontFace::Small, x, y, words, palette::white, emboldening);
    return image;
}

// ---------------------------------------------------------------------------
// Board screen

Image boardFrame() {
    Image image(12, 20);
    paintCharMap(image, 0, 0,
                 {
                     "dddddddddmek", "ddddgggddmek", "dddgoddgdmek", "ddgoddddgmek", "ddgddgddgmek",
                     "ddgdgogdgmek", "ddgddgdgdmek", "dddgdddgdmek", "ddddgggddmek", "dddddgdddmek",
                     "dddddgdddmek", "ddddgogddmek", "dddddgdddmek", "ddqqddddmmek", "dqpppqdddmek",
                     "qpllppqddmek", "qplpppqddmek", "qppppqdddmek", "dqppqddddmek", "ddqqdddddmek",
                 },
                 {{'d', palette::frameBrown},
                  {'m', rgb(98, 62, 36)},
                  {'e', rgb(140, 96, 56)},
                  {'k', rgb(34, 20, 12)},
                  {'g', rgb(226, 182, 70)},
                  {'o', rgb(150, 110, 34)},
                  {'p', rgb(128, 40, 168)},
                  {'l', rgb(210, 150, 240)},
                  {'q', rgb(66, 16, 96)}});
    return image;
}

Image smallGreenPatch(int amount) {
    Image image(4, 3);
    verticalGradient(image, {0, 0, 3, 2}, rgb(172, 240, 128), rgb(160, 230, 116));
    shadeRect(image, {0, 0, 3, 2}, amount);
    return image;
}

Image brownBar() {
    Image image(92, 6);
    verticalGradient(image, {0, 0, 91, 5}, rgb(150, 98, 56), rgb(124, 78, 42));
    return image;
}

// ---------------------------------------------------------------------------
// Parchment dialog panel

Image parchmentCorner() {
    Image image(15, 18);
    verticalGradient(image, {0, 0, 14, 17}, palette::parchment, palette::parchmentLow);
    const Rect panel{4, 4, 40, 40};
    roundedBorder(image, {6, 6, 38, 38}, 6, 1, rgb(250, 240, 206));  // the light inner rule
    roundedBorder(image, panel, 8, 2, rgb(88, 52, 24));
    clearOutsideRoundedBox(image, panel, 8, rgb(118, 98, 70));
    return image;
}

Image panelMarker() {
    Image image(21, 3);
    verticalGradient(image, {0, 0, 20, 2}, rgb(252, 246, 234), rgb(240, 232, 214));
    return image;
}

// A tan stepper button face with a bevelled rim; the upper row's buttons
// point up, the lower row's down.
Image tanButtonFace(bool upper, int amount) {
    Image image(14, 20);
    verticalGradient(image, {0, 0, 13, 19}, palette::tanTop, palette::tanBottom);
    hLine(image, 0, 13, 0, palette::tanLight);
    vLine(image, 0, 0, 19, palette::tanLight);
    hLine(image, 1, 13, 19, palette::tanDark);
    vLine(image, 13, 1, 19, palette::tanDark);
    for (int step = 0; step < 4; ++step) {
        const int y = upper ? 7 + step : 12 - step;
        hLine(image, 6 - step, 7 + step, y, palette::tanInk);
    }
    shadeRect(image, {0, 0, 13, 19}, amount);
    return image;
}

// The narrow end of a tan button: tan columns with a grey stripe, mirrored
// between the upper and the lower row, darkening downwards.
Image tanButtonEdge(bool upper, int amount) {
    Image image(4, 25);
    const Colour columns[4] = {rgb(226, 196, 146), palette::stripeGrey, rgb(206, 172, 120),
                               rgb(168, 132, 84)};
    for (int x = 0; x < 4; ++x) {
        const Colour top = columns[upper ? x : 3 - x];
        verticalGradient(image, {x, 0, x, 24}, top, shade(top, -22));
    }
    hLine(image, 0, 3, upper ? 0 : 24, palette::tanDark);
    shadeRect(image, {0, 0, 3, 24}, amount);
    return image;
}

// A tan strip with the shadow line that runs along its lower edge.
Image tanStrip(int amount) {
    Image image(54, 6);
    verticalGradient(image, {0, 0, 53, 4}, rgb(208, 172, 120), rgb(188, 152, 102));
    hLine(image, 0, 53, 5, rgb(150, 112, 66));
    shadeRect(image, {0, 0, 53, 5}, amount);
    return image;
}

// ---------------------------------------------------------------------------
// PLAY button screen

Colour playBlueAt(int buttonRow) {
    return mix(palette::playBlueTop, palette::playBlueBottom, buttonRow, 19);
}

Image playButtonEnd() {
    Image image(10, 20);
    paintEach(image, [](int, int y) { return playBlueAt(y); });
    hLine(image, 5, 9, 3, rgb(178, 222, 255));
    clearOutsideRoundedBox(image, {1, 0, 40, 19}, 9, palette::black);
    return image;
}

Image playWord(int amount) {
    Image image(39, 15);
    paintEach(image, [](int, int y) { return playBlueAt(y + 2); });
    shadeRect(image, {0, 0, 38, 14}, amount);
    drawOutlinedText(image, FontFace::HeavyCapitals, 4, 2, "PLAY", palette::white, palette::black);
    return image;
}

// ---------------------------------------------------------------------------
// Yellow buttons

// The left part of the small yellow button: orange bands along top and
// bottom, a yellow face and a diagonal glint that fixes where it matches.
Image smallYellowFace(int amount) {
    Image image(12, 27);
    verticalGradient(image, {0, 0, 11, 2}, rgb(236, 124, 0), rgb(255, 152, 16));
    verticalGradient(image, {0, 3, 11, 23}, rgb(255, 238, 130), rgb(248, 196, 24));
    verticalGradient(image, {0, 24, 11, 26}, rgb(255, 152, 16), rgb(220, 112, 0));
    for (int y = 5; y <= 10; ++y) {
        const int x = 8 - (y - 5) / 2;
        hLine(image, x, x + 1, y, rgb(255, 252, 224));
    }
    shadeRect(image, {0, 0, 11, 26}, amount);
    return image;
}

Image largeYellowFace() {
    Image image(33, 28);
    hLine(image, 0, 32, 0, palette::orangeDark);
    verticalGradient(image, {0, 1, 32, 4}, rgb(250, 140, 0), rgb(255, 160, 20));
    verticalGradient(image, {0, 5, 32, 22}, rgb(255, 230, 110), rgb(246, 192, 20));
    verticalGradient(image, {0, 23, 32, 26}, rgb(255, 160, 20), rgb(250, 140, 0));
    hLine(image, 0, 32, 27, palette::orangeDark);
    for (int y = 6; y <= 14; ++y) {
        const int x = 24 - (y - 6);
        hLine(image, x, x + 1, y, rgb(255, 250, 214));
    }
    return image;
}

// Left end of a yellow action button: a dark orange outer column, orange up
// to `orangeColumns`, then the yellow face; an orange border row closes the
// button at the bottom (or at the top).
Image yellowButtonEnd(int width, int height, int orangeColumns, bool borderBelow) {
    Image image(width, height);
    verticalGradient(image, {0, 0, width - 1, height - 1}, rgb(255, 234, 100), rgb(250, 194, 18));
    vLine(image, 0, 0, height - 1, palette::orangeDark);
    for (int x = 1; x < orangeColumns; ++x) vLine(image, x, 0, height - 1, palette::orange);
    hLine(image, 1, width - 1, borderBelow ? height - 1 : 0, palette::orange);
    return image;
}

// ---------------------------------------------------------------------------
// Blue frame, teal frame and page

Image blueFrameCorner() {
    Image image(23, 23);
    verticalGradient(image, {0, 0, 22, 22}, rgb(30, 92, 184), rgb(22, 78, 168));
    const Rect frame{6, 6, 60, 60};
    roundedBorder(image, frame, 11, 5, rgb(146, 204, 250));
    roundedBorder(image, frame, 11, 1, rgb(204, 234, 255));
    roundedBorder(image, {10, 10, 56, 56}, 7, 1, rgb(90, 150, 220));
    fillRoundedBox(image, {11, 11, 55, 55}, 6, palette::white);
    return image;
}

Image tealFrame() {
    Image image(12, 20);
    paintCharMap(image, 0, 0,
                 {
                     "tttttttttttt", "TTTTTTTTTTTT", "tttttttttttt", "tttttttttttt", "uuuuuuuuuuuu",
                     "uuuuuuuuuuuu", "uuuuuuuuuuuu", "sssssssssuuu", "BBBBBBBBsuuu", "bbbbbbbBsuuu",
                     "bbbbbbbBsuuu", "bbbbbbbBsvvv", "bbbbbbbBsvvv", "bbbbbbbBsvvv", "bbbbbbbBsvvv",
                     "cccccccBsvvv", "cccccccBsvvv", "cccccccBsvvv", "cccccccBsvvv", "cccccccBsvvv",
                 },
                 {{'t', rgb(18, 142, 150)},
                  {'T', rgb(90, 200, 204)},
                  {'u', rgb(14, 130, 138)},
                  {'v', rgb(10, 118, 126)},
                  {'s', rgb(6, 80, 86)},
                  {'B', rgb(120, 124, 128)},
                  {'b', rgb(54, 56, 60)},
                  {'c', rgb(46, 48, 52)}});
    return image;
}

Image seaGreenPatch() {
    return Image(9, 15, rgb(64, 178, 112));
}

// A white house (roof, chimney, walls and a door) on dark navy.
Image homeIcon() {
    Image image(23, 23, rgb(18, 30, 70));
    for (int y = 3; y <= 11; ++y) hLine(image, 11 - (y - 3), 11 + (y - 3), y, palette::white);
    fillRect(image, {15, 5, 16, 8}, palette::white);
    fillRect(image, {5, 12, 17, 19}, palette::white);
    fillRect(image, {10, 14, 12, 19}, rgb(18, 30, 70));
    return image;
}

// ---------------------------------------------------------------------------

struct Entry {
    int id;
    int width;
    int height;
    std::function<Image()> draw;
};

// The darker or alternative rendering of a "two shades" pair.
constexpr int altShade = -12;

std::vector<Entry> entries() {
    const Colour violet = rgb(138, 86, 204);
    const Colour red = rgb(214, 40, 34);
    const Colour yellow = rgb(250, 204, 30);
    const Colour green = rgb(56, 168, 64);
    const Colour blue = rgb(40, 112, 224);
    const Colour phaseGreen = rgb(52, 176, 60);
    const Colour phaseYellowGreen = rgb(164, 204, 44);
    return {
        {ids::boardFrame, 12, 20, boardFrame},
        {ids::playButtonEnd, 10, 20, playButtonEnd},
        {ids::playWord, 39, 15, [] { return playWord(0); }},
        {ids::playWordAlt, 39, 15, [] { return playWord(altShade); }},
        {ids::smallYellowFace, 12, 27, [] { return smallYellowFace(0); }},
        {ids::smallYellowFaceAlt, 12, 27, [] { return smallYellowFace(altShade); }},
        {ids::blueBar, 38, 10, [=] { return glossyBand(38, 10, blue, 4, 18); }},
        {ids::blueBarAlt, 38, 10, [=] { return glossyBand(38, 10, shade(blue, altShade), 4, 18); }},
        {ids::smallGreenPatch, 4, 3, [] { return smallGreenPatch(0); }},
        {ids::smallGreenPatchAlt, 4, 3, [] { return smallGreenPatch(altShade); }},
        {ids::attackButtonGreen, 14, 9, [=] { return smallGlossyButton(14, 9, 3, phaseGreen); }},
        {ids::attackButtonYellowGreen, 16, 10,
         [=] { return smallGlossyButton(16, 10, 3, phaseYellowGreen); }},
        {ids::fortifySquareGreen, 11, 11, [=] { return smallGlossyButton(11, 11, 2, phaseGreen); }},
        {ids::fortifySquareYellowGreen, 11, 11,
         [=] { return smallGlossyButton(11, 11, 2, phaseYellowGreen); }},
        {ids::brownBar, 92, 6, brownBar},
        {ids::parchmentCorner, 15, 18, parchmentCorner},
        {ids::upperTanFaceDark, 14, 20, [] { return tanButtonFace(true, 0); }},
        {ids::upperTanFaceLight, 14, 20, [] { return tanButtonFace(true, 14); }},
        {ids::lowerTanFaceDark, 14, 20, [] { return tanButtonFace(false, 0); }},
        {ids::lowerTanFaceLight, 14, 20, [] { return tanButtonFace(false, 12); }},
        {ids::upperTanEdgeDark, 4, 25, [] { return tanButtonEdge(true, 0); }},
        {ids::upperTanEdgeLight, 4, 25, [] { return tanButtonEdge(true, 14); }},
        {ids::panelMarker, 21, 3, panelMarker},
        {ids::lowerTanEdgeDark, 4, 25, [] { return tanButtonEdge(false, 0); }},
        {ids::lowerTanEdgeLight, 4, 25, [] { return tanButtonEdge(false, 14); }},
        {ids::tanStripDark, 54, 6, [] { return tanStrip(0); }},
        {ids::greenButton, 31, 13, [=] { return glossyBand(31, 13, green, 6, 26); }},
        {ids::greenButtonAlt, 31, 13,
         [=] { return glossyBand(31, 13, shade(green, altShade), 6, 26); }},
        {ids::tanStripLight, 54, 6, [] { return tanStrip(16); }},
        {ids::violetButton, 32, 12, [=] { return glossyBand(32, 12, violet, 7, 26); }},
        {ids::violetButtonAlt, 32, 12,
         [=] { return glossyBand(32, 12, shade(violet, altShade), 7, 26); }},
        {ids::redButton, 87, 28,
         [=] { return glossyButton(87, 28, red, rgb(110, 12, 8), palette::parchment); }},
        {ids::redButtonAlt, 87, 28,
         [=] {
             return glossyButton(87, 28, shade(red, altShade), rgb(110, 12, 8), palette::parchment);
         }},
        {ids::yellowButton, 85, 29,
         [=] { return glossyButton(85, 29, yellow, rgb(160, 110, 16), palette::parchment); }},
        {ids::yellowButtonAlt, 85, 29,
         [=] {
             return glossyButton(85, 29, shade(yellow, altShade), rgb(160, 110, 16),
                                 palette::parchment);
         }},
        {ids::startGameText, 65, 13, [] { return dialogButtonWords(65, 13, "Start Game", 0); }},
        {ids::playAgainText, 59, 10, [] { return dialogButtonWords(59, 10, "Play Again", 0); }},
        {ids::yesText, 27, 17, [] { return dialogButtonWords(27, 17, "Yes", 1); }},
        {ids::noText, 24, 18, [] { return dialogButtonWords(24, 18, "No", 1); }},
        {ids::tealFrame, 12, 20, tealFrame},
        {ids::seaGreenPatch, 9, 15, seaGreenPatch},
        {ids::homeIcon, 23, 23, homeIcon},
        {ids::blueFrameCorner, 23, 23, blueFrameCorner},
        {ids::largeYellowFace, 33, 28, largeYellowFace},
        {ids::yellowEndWide, 7, 25, [] { return yellowButtonEnd(7, 25, 3, true); }},
        {ids::yellowEndNarrow, 6, 25, [] { return yellowButtonEnd(6, 25, 2, true); }},
        {ids::yellowEndShort, 7, 23, [] { return yellowButtonEnd(7, 23, 3, false); }},
    };
}

}  // namespace

std::map<int, Image> drawAllTemplates() {
    std::map<int, Image> pictures;
    for (const Entry& entry : entries()) {
        Image picture = entry.draw();
        if (picture.width() != entry.width || picture.height() != entry.height) {
            std::fprintf(stderr, "templategen: template %d drawn %dx%d, expected %dx%d\n", entry.id,
                         picture.width(), picture.height(), entry.width, entry.height);
            std::abort();
        }
        pictures.emplace(entry.id, std::move(picture));
    }
    return pictures;
}

}  // namespace ardwyn::templategen
