#pragma once
// Where the 42 territory labels sit on the board, relative to the game-area
// anchor, and what their pixels mean: the label box, the point a click on the
// territory should land on, the owner colours a label is painted in and the
// rectangle holding the army count. Board reading takes its geometry from
// here, and so does anything that draws a board (the renderer), so the two
// can never disagree.

#include <array>
#include <optional>

#include "base/colour.h"
#include "base/point.h"
#include "base/rect.h"
#include "board/territory.h"

namespace ardwyn::label_geometry {

// A label box is 26 x 24 pixels, inclusive bounds.
inline constexpr int kLabelWidth = 26;
inline constexpr int kLabelHeight = 24;

// Top-left corner of territory n's label box minus the anchor.
struct LabelOffset {
    int dx;
    int dy;
};

// Index n - 1 holds territory n.
inline constexpr std::array<LabelOffset, kTerritoryCount> kLabelOffsets = {{
    {-222, -450}, {-141, -451}, {5, -464},   {-169, -398}, {-101, -394}, {-44, -387}, {-154, -342},
    {-79, -329},  {-136, -279}, {-75, -248}, {-12, -188},  {-83, -189},  {-61, -116}, {72, -417},
    {38, -360},   {146, -429},  {142, -350}, {52, -305},   {133, -295},  {210, -388}, {103, -201},
    {168, -236},  {211, -169},  {160, -146}, {166, -76},   {242, -89},   {225, -243}, {310, -257},
    {271, -324},  {287, -384},  {322, -459}, {358, -304},  {391, -253},  {405, -354}, {383, -408},
    {400, -461},  {467, -462},  {480, -359}, {372, -176},  {440, -195},  {409, -110}, {488, -115},
}};

[[nodiscard]] constexpr bool isTerritory(int n) {
    return n >= 1 && n <= kTerritoryCount;
}

// Territory n's label box; an empty-looking (0, 0, -1, -1) box outside 1..42.
[[nodiscard]] constexpr Rect labelBox(Point anchor, int n) {
    if (!isTerritory(n)) return Rect{0, 0, -1, -1};
    const LabelOffset o = kLabelOffsets[static_cast<std::size_t>(n - 1)];
    const int left = anchor.x + o.dx;
    const int top = anchor.y + o.dy;
    return Rect{left, top, left + kLabelWidth - 1, top + kLabelHeight - 1};
}

// Where a click selects territory n: seven pixels above the label's centre,
// which keeps the click off the army digits. Three labels sit where that
// point would hit a neighbour's label or the sea, so their points are moved.
[[nodiscard]] constexpr Point clickPoint(Point anchor, int n) {
    if (!isTerritory(n)) return Point::none();
    const Rect box = labelBox(anchor, n);
    const Point centre{box.left + box.width() / 2, box.top + box.height() / 2};
    Point p = centre.translated(0, -7);
    switch (n) {
        case 18:
            p.translateBy(15, 0);
            break;  // Western Europe
        case 19:
            p.translateBy(0, -5);
            break;  // Southern Europe
        case 26:
            p.translateBy(-7, 0);
            break;  // Madagascar
        default:
            break;
    }
    return p;
}

// The army count is printed inside the label, away from its rim.
[[nodiscard]] constexpr Rect armyCountRect(const Rect& box) {
    return Rect{box.left + 3, box.top + 5, box.right - 2, box.bottom - 5};
}

// Label colours in the order board reading tests them. They are not the
// colours of the user's own-colour swatch; only the PlayerColour numbering is
// shared.
struct PaletteEntry {
    Colour colour;
    PlayerColour owner;
};

inline constexpr std::array<PaletteEntry, 5> kOwnerPalette = {{
    {Colour::fromRgb(92, 144, 219), PlayerColour::Blue},
    {Colour::fromRgb(231, 87, 41), PlayerColour::Red},
    {Colour::fromRgb(119, 227, 116), PlayerColour::Green},
    {Colour::fromRgb(169, 135, 237), PlayerColour::Purple},
    {Colour::fromRgb(238, 217, 43), PlayerColour::Yellow},
}};

// A label counts as painted in a palette colour when at least this many of
// its pixels lie within the tolerance of it.
inline constexpr int kOwnerTolerance = 5;
inline constexpr int kOwnerMinPixels = 2;

// The label colour of an owner; nullopt for None or an unknown value.
[[nodiscard]] constexpr std::optional<Colour> labelColour(PlayerColour owner) {
    for (const PaletteEntry& e : kOwnerPalette) {
        if (e.owner == owner) return e.colour;
    }
    return std::nullopt;
}

// The army count is black on white; the tolerance absorbs anti-aliasing.
inline constexpr Colour kArmyInk = colours::black;
inline constexpr Colour kArmyPaper = colours::white;
inline constexpr int kArmyTolerance = 65;

}  // namespace ardwyn::label_geometry
