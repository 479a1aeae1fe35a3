#pragma once
// What is known about the game window on the current pass: which window it
// is, where the game area's anchor lies, the 26 element rectangles, and the
// state of the search that follows the game from pass to pass. One instance
// lives as long as the main dialog.
//
// The members are spread over files by concern:
//   game_screen.cpp        construction, queries, initElementRects
//   detectors.cpp          the element detectors and confirmYellowButton
//   game_area_search.cpp   locateGame
//   screen_state.cpp       readScreenState and its steps
//   board_reading.cpp      readTerritories, readScore (in board/ terms)
//   window_discovery.cpp   findGameWindow, normaliseBrowser, foreground

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

#include "base/point.h"
#include "base/rect.h"
#include "imaging/image.h"
#include "imaging/template_library.h"
#include "imaging/text_recog.h"
#include "platform/platform.h"
#include "screen/capture.h"
#include "screen/screen_types.h"

namespace ardwyn {

// Game window discovery state (which window, browser normalisation).
struct DiscoveryState {
    WindowId confirmedGameWindow = kNoWindow;
    WindowId ownDialogWindow = kNoWindow;
    WindowId previousGameWindow = kNoWindow;
    bool zoomResetPending = false;
    std::uint32_t zoomResetArmTime = 0;
    bool homeIconSeen = false;
    Point homeIconPoint{};
    // The dpi of the monitor the browser was last zoomed for; 0 until the
    // zoom of the chosen window has been set.
    std::int32_t zoomedForDpi = 0;
    // Set to the monitor's dpi when its scale has no one-to-one zoom: the
    // game area is not searched for there.
    std::int32_t unmatchedScaleDpi = 0;
};

// Game-area search and screen-reading state carried from pass to pass.
struct SearchState {
    ScreenMode screenMode = ScreenMode::NoScreen;
    bool areaTracked = false;
    int searchCycle = 0;
    Point lastAnchorHit{};
    WindowRect lastWindowRect{};
    WindowId lastSearchWindow = kNoWindow;
    bool anchorInLeftThird = false;
    bool tealFrameScreenActive = false;
    Point lastMarkerPick = Point::none();
    Point panelAnchor = Point::none();
    Rect scoreRegion{};
    Rect previewRegion{};
    Image previewImage;
    // Counts the pictures previewImage held: a new one changes it, a pass
    // that found the same pixels at the same place does not.
    std::uint64_t previewVersion = 0;
    std::array<Image, kElementCount> elementPictures{};
    ElementFlags lastFlags = emptyFlags();
};

class GameScreen {
  public:
    GameScreen(Platform& platform, const TemplateLibrary& templates);
    virtual ~GameScreen();
    GameScreen(const GameScreen&) = delete;
    GameScreen& operator=(const GameScreen&) = delete;

    // --- Queries -----------------------------------------------------------
    [[nodiscard]] bool hasGameWindow() const { return gameWindow != kNoWindow; }
    // A game window is known and both anchor coordinates are non-zero.
    [[nodiscard]] bool isGameAreaKnown() const {
        return gameWindow != kNoWindow && anchor.x != 0 && anchor.y != 0;
    }
    // Sets all 26 rectangles from the anchor.
    void initElementRects();

    // --- Element detectors: 'X' seen, '.' not seen ---------------------------
    char detectPlayButton();
    char detectLargeYellowButton();
    char detectSeaGreenPatch();
    char detectNoButton();
    char detectYesButton();
    char detectPlayAgainButton();
    char detectStartGameButton();
    char detectBlueColourButton();
    char detectRedColourButton();
    char detectPurpleColourButton();
    char detectGreenColourButton();
    char detectYellowColourButton();
    char detectLowerTanEdge();
    char detectUpperTanEdge();
    char detectLowerTanButton();
    char detectUpperTanButton();
    char detectSmallGreenButton();
    char detectSmallYellowButton();
    char detectGameEndButton();
    char detectAttackPhaseButton();
    char detectFortifyPhaseButton();
    char detectBrownBar();
    char detectDialogPanel();
    // A detector of the common shape, by its rule (detectors.cpp).
    char detectByRule(Element element);
    // Tells a real yellow action button (dark label, orange border) from other yellow edges.
    bool confirmYellowButton(Point hit);

    // --- Game-area search and screen-state reading --------------------------
    bool locateGame();
    // What a pass reads of the game window, in screen pixels (the board and
    // every element placed, cut to the window).
    [[nodiscard]] WindowRect readAreaOnScreen() const;
    // Whether one of the assistant's own windows lies over that now.
    [[nodiscard]] bool ownWindowOverReadArea() const;
    // One pass: game-area search, then the three stages below.
    ElementFlags readScreenState();
    // The dialog buttons the user's standing answers call for, and the teal frame.
    void detectAnsweredButtons(ElementFlags& flags);
    // The board screen: its panel and markers, or the phase, colour and board.
    void readBoardScreen(ElementFlags& flags);
    // The one button that belongs to the kind of screen found.
    void detectScreenButton(ElementFlags& flags);
    void detectPhase();
    void detectOwnColour();
    void findPanelMarkers();
    void setPreviewRegion(const Rect& rect);
    void cacheElementPictures(const ElementFlags& flags);

    // --- Board reading ------------------------------------------------------
    // Replaces readBoard with the 42 territories read from the capture.
    void readTerritories();
    // The game-end score in scoreRegion; 0 when no digit.
    int readScore();

    // --- Game window discovery ----------------------------------------------
    bool findGameWindow();
    void normaliseBrowser();
    // Arms the zoom of the browser for a newly chosen window or monitor.
    void armZoom(std::uint32_t now);
    [[nodiscard]] bool isGameWindowForeground() const;
    void bringGameWindowToFront();

    // --- Data -------------------------------------------------------------
    Platform& platform;
    const TemplateLibrary& templates;
    Capture capture;  // the one capture of the game window per pass
    // While set, game-area search keeps the capture held instead of taking a
    // new one, so a benchmark can time a pass's analysis alone.
    bool reuseCapture = false;
    WindowId gameWindow = kNoWindow;
    TextRecog textRecog;
    Point anchor{};  // (0, 0): no game area known
    std::array<Rect, kElementCount> elementRects{};
    DiscoveryState discovery;
    SearchState search;
    // The last reading pass gave up because the assistant's own window lay
    // over what it reads.
    bool ownWindowOverGame = false;
    // Told the flags of every reading pass that read a fresh capture, after
    // the pass (a test harness compares them with what the page showed).
    std::function<void(const ElementFlags&)> onPassRead;

  private:
    // First hit of the templates, tried in the order given, in `rect` of the
    // capture; `hit` is written only on success.
    bool findFirstTemplate(std::initializer_list<int> templateIds, const Rect& rect, int tolerance,
                           Point& hit) const;
    // Pixels of `rect` in the capture within `tolerance` of `colour`.
    [[nodiscard]] int countInCapture(Colour colour, const Rect& rect, int tolerance) const;
};

}  // namespace ardwyn
