// Board reading: the 42 territory labels of the board screen become the
// records of readBoard (owner from the label's colour, armies from its digits,
// the click point from the label's place), and the game-end score is read
// from the dialog panel.

#include "board/board_state.h"
#include "board/label_geometry.h"
#include "imaging/glyph_library.h"
#include "imaging/primitives.h"
#include "screen/game_screen.h"

namespace ardwyn {

namespace {

namespace lg = label_geometry;

// The score is light text on black.
constexpr Colour kScoreInk = Colour::fromPacked(16776181);  // RGB(245, 251, 255)
constexpr Colour kScorePaper = colours::black;
constexpr int kScoreTolerance = 25;

// Both readers split glyphs at single blank columns and trim blank rows.
constexpr int kGlyphGap = 1;
constexpr bool kTrim = true;

// The first palette colour present in the label decides; later ones are not
// looked at, so a label with a few stray pixels of an earlier colour reads as
// that colour.
[[nodiscard]] PlayerColour labelOwner(const Image& label) {
    for (const lg::PaletteEntry& e : lg::kOwnerPalette) {
        if (countColour(label, e.colour, lg::kOwnerTolerance) >= lg::kOwnerMinPixels) {
            return e.owner;
        }
    }
    return PlayerColour::None;
}

}  // namespace

void GameScreen::readTerritories() {
    TerritoryTable& board = readBoard();
    board.clear();
    board.reserve(kTerritoryCount);
    textRecog.prepare(gameWindow, anchor.x, anchor.y, FONT_ARMIES);
    for (int n = 1; n <= kTerritoryCount; ++n) {
        const Rect box = lg::labelBox(anchor, n);
        const Point click = lg::clickPoint(anchor, n);
        // One crop of the label serves all five colour counts.
        const PlayerColour owner = labelOwner(capture.cropCapture(gameWindow, box));
        const std::string digits =
            textRecog.readText(lg::armyCountRect(box), lg::kArmyInk, lg::kArmyPaper,
                               lg::kArmyTolerance, kGlyphGap, kTrim);
        board.emplace_back(n, static_cast<std::int32_t>(owner), TextRecog::textToNumber(digits),
                           click.x, click.y);
    }
}

int GameScreen::readScore() {
    textRecog.prepare(gameWindow, anchor.x, anchor.y, FONT_STATS);
    const std::string digits = textRecog.readText(search.scoreRegion, kScoreInk, kScorePaper,
                                                  kScoreTolerance, kGlyphGap, kTrim);
    return TextRecog::textToNumber(digits);
}

}  // namespace ardwyn
