#pragma once
// What a correct reading pass answers for a rendered page, worked out from
// the scenario alone: the tests and the main job's checks compare the screen
// reader with it.

#include "screen/screen_types.h"
#include "settings/settings.h"
#include "sim/scenario.h"

namespace ardwyn::sim {

[[nodiscard]] inline ScreenMode expectedMode(ScreenKind kind) {
    switch (kind) {
        case ScreenKind::Play:
            return ScreenMode::PlayButtonScreen;
        case ScreenKind::BlueFrame:
            return ScreenMode::BlueFrameScreen;
        case ScreenKind::Yellow:
            return ScreenMode::YellowButtonScreen;
        case ScreenKind::SmallYellow:
            return ScreenMode::SmallYellowButtonScreen;
        case ScreenKind::Teal:
            return ScreenMode::TealFrameScreen;
        default:
            return ScreenMode::BoardScreen;
    }
}

// Every element the page shows, as a detector run in its rectangle (after
// the panel's re-anchoring) must see it.
[[nodiscard]] inline ElementFlags visibleElements(const Scenario& s) {
    ElementFlags f = emptyFlags();
    auto set = [&f](Element e, bool on) {
        if (on) f.mark(e);
    };
    const bool board = showsBoard(s.screen);
    const bool panel = showsPanel(s.screen);
    set(PlayButton, s.screen == ScreenKind::Play);
    set(LargeYellowButton, s.screen == ScreenKind::BlueFrame);
    set(SeaGreenPatch, s.screen == ScreenKind::Teal);
    set(NoButton, board && s.buttons.no);
    set(YesButton, board && s.buttons.yes);
    set(PlayAgainButton, board && s.buttons.playAgain);
    set(StartGameButton, board && s.buttons.startGame);
    const bool colours = panel && s.panel.colourButtons;
    for (Element e : {BlueColourButton, RedColourButton, PurpleColourButton, GreenColourButton,
                      YellowColourButton}) {
        set(e, colours);
    }
    const bool stepper = panel && s.panel.stepper;
    set(LowerTanEdge, stepper);
    set(UpperTanEdge, stepper);
    set(UpperTanButton, stepper);
    set(LowerTanButton, stepper && !s.panel.colourButtons);
    set(SmallGreenButton, board && s.smallGreenButton);
    set(SmallYellowButton, s.screen == ScreenKind::SmallYellow);
    set(GameEndButton, (panel && s.panel.gameEndButton) || s.screen == ScreenKind::Yellow);
    set(AttackPhaseButton, board && s.phase == 2);
    set(FortifyPhaseButton, board && s.phase == 3);
    set(BrownBar, board && s.phase == 0);
    set(DialogPanel, panel);
    return f;
}

// The flags readScreenState returns for the page under these settings.
[[nodiscard]] inline ElementFlags expectedPassFlags(const Scenario& s, const Settings& options) {
    const ElementFlags seen = visibleElements(s);
    ElementFlags f = emptyFlags();
    auto copy = [&](Element e) {
        if (seen.seen(e)) f.mark(e);
    };
    if (options.MissingPlayer) copy(StartGameButton);
    if (options.AlwaysPlayAgain) copy(PlayAgainButton);
    copy(options.JoiningPlayer ? YesButton : NoButton);
    switch (expectedMode(s.screen)) {
        case ScreenMode::TealFrameScreen:
            copy(SeaGreenPatch);
            break;
        case ScreenMode::BlueFrameScreen:
            copy(LargeYellowButton);
            break;
        case ScreenMode::YellowButtonScreen:
            copy(GameEndButton);
            break;
        case ScreenMode::SmallYellowButtonScreen:
            copy(SmallYellowButton);
            break;
        case ScreenMode::PlayButtonScreen:
            copy(PlayButton);
            break;
        case ScreenMode::BoardScreen: {
            copy(SmallGreenButton);
            copy(BrownBar);
            copy(DialogPanel);
            const bool panel = seen.seen(DialogPanel);
            if (panel) {
                for (Element e : {BlueColourButton, GreenColourButton, PurpleColourButton,
                                  RedColourButton, YellowColourButton, UpperTanButton,
                                  LowerTanButton, UpperTanEdge, LowerTanEdge, GameEndButton}) {
                    copy(e);
                }
            }
            if (!panel && !seen.seen(BrownBar)) {
                copy(AttackPhaseButton);
                copy(FortifyPhaseButton);
            }
            break;
        }
        default:
            break;
    }
    return f;
}

// Whether the board, phase and colour are read on this page.
[[nodiscard]] inline bool boardIsRead(const Scenario& s) {
    return showsBoard(s.screen) && !showsPanel(s.screen) && s.phase >= 1 && s.phase <= 3;
}

// The count a territory's label shows: a count wider than the label's
// count field is not drawn, and an empty field reads as 0.
[[nodiscard]] inline int expectedArmies(const TerritoryLook& t) {
    return t.armies >= 0 && armiesFit(t.armies) ? t.armies : 0;
}

}  // namespace ardwyn::sim
