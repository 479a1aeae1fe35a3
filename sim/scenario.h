#pragma once
// What a rendered game page shows: which screen, the board, the phase, the
// user's colour, the pop-up dialogs, the parchment panel and where the game
// area's anchor lies on the page. A plain value; the renderer draws it and
// the simulated game keeps one as its state of display.

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "base/point.h"
#include "board/territory.h"

namespace ardwyn::sim {

enum class ScreenKind {
    Board,        // the game board during a turn
    Panel,        // the board with the parchment panel (markers, colour and stepper buttons)
    GameEnd,      // the board with the panel showing the score and the game-end button
    Play,         // lobby page with the PLAY button
    BlueFrame,    // blue-framed page with the large yellow button
    Yellow,       // page with a yellow action button
    SmallYellow,  // page with the small yellow button
    Teal,         // teal-framed page with the sea-green patch
    Dialogs,      // the board with the pop-up dialogs
};

inline constexpr std::array<ScreenKind, 9> kAllScreenKinds = {
    ScreenKind::Board,       ScreenKind::Panel,     ScreenKind::GameEnd,
    ScreenKind::Play,        ScreenKind::BlueFrame, ScreenKind::Yellow,
    ScreenKind::SmallYellow, ScreenKind::Teal,      ScreenKind::Dialogs};

// The command-line names: board, panel, gameend, play, blueframe, yellow,
// smallyellow, teal, dialogs.
[[nodiscard]] std::string_view screenKindName(ScreenKind kind);
[[nodiscard]] std::optional<ScreenKind> parseScreenKind(std::string_view name);

// Screens drawn around the game board (the anchor is the board's frame piece).
[[nodiscard]] bool showsBoard(ScreenKind kind);
// Screens with the parchment panel over the board.
[[nodiscard]] bool showsPanel(ScreenKind kind);

struct TerritoryLook {
    int owner = 0;   // a PlayerColour number; 0 draws a grey label
    int armies = 1;  // drawn when 0 or more and it fits the label
    friend bool operator==(const TerritoryLook&, const TerritoryLook&) = default;
};

// Pop-up dialog buttons; drawn on the board screens only.
struct DialogButtons {
    bool yes = false;
    bool no = false;
    bool startGame = false;
    bool playAgain = false;
    [[nodiscard]] bool any() const { return yes || no || startGame || playAgain; }
    friend bool operator==(const DialogButtons&, const DialogButtons&) = default;
};

// What the parchment panel holds besides its markers and the score. The
// lower stepper button sits where the colour row is, so it is left out
// while the colour buttons show.
struct PanelParts {
    bool colourButtons = false;
    bool stepper = false;  // the four tan parts
    bool gameEndButton = false;
    friend bool operator==(const PanelParts&, const PanelParts&) = default;
};

struct Scenario {
    ScreenKind screen = ScreenKind::Board;
    std::array<TerritoryLook, kTerritoryCount> territories{};  // territory n at n - 1
    // 1 deploy, 2 attack, 3 fortify: that tab is highlighted; 0: no tab is,
    // and the brown waiting bar shows instead.
    int phase = 1;
    PlayerColour colour = PlayerColour::Blue;
    DialogButtons buttons;
    bool smallGreenButton = false;
    PanelParts panel;
    int score = 0;
    // Marker bands (template 192), centres relative to the panel corner.
    std::vector<Point> markers;
    Point anchor;  // page coordinates of the screen's anchor template centre
    Size pageSize{848, 600};
    // Digits and labels: 0 crisp; 1 anti-aliased as a hinted font (exact
    // core, soft fringe); 2 to 4 unhinted, shifted by 1 to 3 quarter pixels.
    int smoothText = 0;
    friend bool operator==(const Scenario&, const Scenario&) = default;
};

inline constexpr Size kDefaultPageSize{848, 600};
// Bounds of what is drawn and laid out, so no offset from the anchor overflows.
inline constexpr int kMaxAnchorReach = 100000;
inline constexpr int kMaxPageSide = 8192;

// Where each screen's anchor sits on an 848 x 600 page.
[[nodiscard]] Point defaultAnchor(ScreenKind kind);
// A complete, sensible page of the kind: a dealt board, deploy phase, user
// Blue; the panel with three markers; the game end with a score and Play
// Again; the dialogs screen with all four buttons.
[[nodiscard]] Scenario defaultScenario(ScreenKind kind);

// Whether drawNumber's digits of `armies` fit the 21-pixel army-count rectangle.
[[nodiscard]] bool armiesFit(int armies);

}  // namespace ardwyn::sim
