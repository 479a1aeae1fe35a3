#include "sim/scenario.h"

#include "imaging/glyph_library.h"
#include "imaging/glyph_render.h"

namespace ardwyn::sim {

namespace {

struct KindName {
    ScreenKind kind;
    std::string_view name;
};

constexpr KindName kKindNames[] = {
    {ScreenKind::Board, "board"},
    {ScreenKind::Panel, "panel"},
    {ScreenKind::GameEnd, "gameend"},
    {ScreenKind::Play, "play"},
    {ScreenKind::BlueFrame, "blueframe"},
    {ScreenKind::Yellow, "yellow"},
    {ScreenKind::SmallYellow, "smallyellow"},
    {ScreenKind::Teal, "teal"},
    {ScreenKind::Dialogs, "dialogs"},
};

// The width of the army-count rectangle inside a label.
constexpr int kArmyRectWidth = 21;

}  // namespace

std::string_view screenKindName(ScreenKind kind) {
    for (const KindName& k : kKindNames) {
        if (k.kind == kind) return k.name;
    }
    return "board";
}

std::optional<ScreenKind> parseScreenKind(std::string_view name) {
    for (const KindName& k : kKindNames) {
        if (k.name == name) return k.kind;
    }
    return std::nullopt;
}

bool showsBoard(ScreenKind kind) {
    return kind == ScreenKind::Board || kind == ScreenKind::Panel || kind == ScreenKind::GameEnd ||
           kind == ScreenKind::Dialogs;
}

bool showsPanel(ScreenKind kind) {
    return kind == ScreenKind::Panel || kind == ScreenKind::GameEnd;
}

Point defaultAnchor(ScreenKind kind) {
    switch (kind) {
        case ScreenKind::Play:
            return {360, 420};
        case ScreenKind::BlueFrame:
            return {180, 140};
        case ScreenKind::Yellow:
            return {330, 380};
        case ScreenKind::SmallYellow:
            return {250, 300};
        case ScreenKind::Teal:
            return {110, 200};
        default:
            return {290, 556};
    }
}

Scenario defaultScenario(ScreenKind kind) {
    Scenario s;
    s.screen = kind;
    s.anchor = defaultAnchor(kind);
    s.pageSize = kDefaultPageSize;
    for (int n = 1; n <= kTerritoryCount; ++n) {
        TerritoryLook& t = s.territories[static_cast<std::size_t>(n - 1)];
        t.owner = 1 + (n * 3 + n / 5) % 5;
        t.armies = 1 + (n * 7) % 9 + (n % 11 == 0 ? 10 : 0);
    }
    switch (kind) {
        case ScreenKind::Panel:
            s.panel.colourButtons = true;
            s.panel.stepper = true;
            s.markers = {{100, 43}, {200, 43}, {300, 43}};
            s.score = 250;
            break;
        case ScreenKind::GameEnd:
            s.panel.gameEndButton = true;
            s.buttons.playAgain = true;
            s.score = 1234;
            break;
        case ScreenKind::Dialogs:
            s.buttons = DialogButtons{true, true, true, true};
            break;
        default:
            break;
    }
    return s;
}

bool armiesFit(int armies) {
    const int width = numberWidth(armies, FONT_ARMIES);
    return width > 0 && width <= kArmyRectWidth;
}

}  // namespace ardwyn::sim
