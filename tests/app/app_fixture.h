#pragma once
// The main dialog running modally on the headless framework, beside a game
// window on the simulated desktop whose page the test paints: a game-end
// screen (yellow action button), an empty board screen, or nothing. The
// scripted user drives the dialog; every check runs inside the modal loop.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/main_dialog.h"
#include "app/supervisor_state.h"
#include "app/timer_ids.h"
#include "board/board_fixture.h"
#include "board/board_state.h"
#include "framework/headless/headless_window_system.h"
#include "framework/headless/scripted_user.h"
#include "imaging/glyph_library.h"
#include "imaging/glyph_render.h"
#include "imaging/template_ids.h"
#include "platform/sim/sim_desktop.h"
#include "resources/ui/resource_ids.h"
#include "settings/settings.h"
#include "settings/temp_folder.h"
#include "ui/tandu_display.h"

namespace ardwyn::testing {

namespace ids = ui::ids;
using namespace timers;

inline constexpr Colour kPageGrey = Colour::fromRgb(60, 60, 60);

// The status line of the dialog (its first status text).
inline const std::string& statusLine(CBaseTemplateDlg& d) {
    return d.statusText(0);
}

class AppTest : public test::TempFolder {
  protected:
    // Left of the centred dialog, so the dialog never covers the page.
    static constexpr WindowRect kGameRect{20, 20, 820, 620};
    static constexpr Point kAnchor{400, 300};  // page pixels, outside the left third

    void SetUp() override {
        TempFolder::SetUp();
        resetBoardState();
        resetSupervisorState();
        resetPreviewPanelState();
        settings() = Settings{};
        desk.setExecutablePath(exePath());
        desk.setCursorPos(Point{1500, 900});
        templates = &builtInTemplates();
    }
    void TearDown() override {
        dialog.reset();
        joinEngineWorker();
        resetBoardState();
        resetSupervisorState();
        settings() = Settings{};
        TempFolder::TearDown();
    }

    // --- The game window -------------------------------------------------------
    void openGame() {
        WindowSpec spec;
        spec.className = "TestGamePage";
        spec.title = "Risk - Game";
        spec.rect = kGameRect;
        spec.fill = kPageGrey;
        game = desk.createWindow(spec);
    }
    void closeGame() {
        desk.destroyWindow(game);
        game = kNoWindow;
    }
    Image& page() { return desk.canvas(game); }
    void clearPage() { page() = Image(page().width(), page().height(), kPageGrey); }
    void fill(const Rect& r, Colour c) {
        for (std::int32_t y = r.top; y <= r.bottom; ++y) {
            for (std::int32_t x = r.left; x <= r.right; ++x) page().setPixelClipped(x, y, c);
        }
    }
    void paintTemplate(int id, Point centre) {
        const Image* picture = templates->find(id);
        ASSERT_NE(picture, nullptr) << id;
        const Point topLeft{centre.x - picture->width() / 2, centre.y - picture->height() / 2};
        for (std::int32_t y = 0; y < picture->height(); ++y) {
            for (std::int32_t x = 0; x < picture->width(); ++x) {
                page().setPixelClipped(topLeft.x + x, topLeft.y + y, picture->pixel(x, y));
            }
        }
    }
    // The game-end screen: a yellow action button with its dark label and
    // orange border, its left end at `at`.
    void showGameEnd(Point at = kAnchor) {
        clearPage();
        paintTemplate(template_ids::yellowEndShort, at);
        fill(Rect{at.x + 40, at.y - 4, at.x + 100, at.y + 4}, Colour::fromRgb(33, 33, 33));
        fill(Rect{at.x + 20, at.y + 13, at.x + 30, at.y + 16}, Colour::fromRgb(255, 150, 0));
    }
    // A board screen with nothing on it: the engine thinks and finds no move.
    void showEmptyBoard(Point at = kAnchor) {
        clearPage();
        paintTemplate(template_ids::boardFrame, at);
    }
    // A game-end score in the score field. The dialog panel's detector places
    // the field on the real game; the test places it directly.
    void showScore(int score) {
        const Rect region{400, 400, 487, 429};
        fill(region, colours::black);
        drawNumber(page(), region.topLeft().translated(2, 5), score, FONT_STATS,
                   Colour::fromPacked(16776181), colours::black);
        dialog->screen.search.scoreRegion = region;
    }
    void bringGameToFront() { desk.setForegroundWindow(game); }

    // --- The dialog ---------------------------------------------------------------
    void writeIni(const std::string& text) { writeBytes(iniPath(), text); }

    // Runs the main dialog modally; `script` queues the user's steps (the
    // dialog ends with IDCANCEL when they run out).
    void runDialog(const std::function<void()>& script) {
        dialog = std::make_unique<CBaseTemplateDlg>(desk);
        user.then([this] { user.setTarget(dialog->GetSafeHwnd()); });
        script();
        dialog->DoModal();
    }
    void step(std::function<void()> f) { user.then(std::move(f)); }
    void wait(std::uint32_t ms) { user.thenWait(ms); }
    // Lets the engine's worker finish in real time, then dispatches what fell due.
    void settleWorker() {
        step([] { joinEngineWorker(); });
    }

    [[nodiscard]] CBaseTemplateDlg& dlg() { return *dialog; }
    [[nodiscard]] SupervisorState& sup() { return supervisorState(); }
    [[nodiscard]] bool timerRunning(std::uintptr_t id) const {
        return sys.hasTimer(dialog->GetSafeHwnd(), id);
    }
    [[nodiscard]] std::uint32_t timerPeriod(std::uintptr_t id) const {
        return sys.timerPeriod(dialog->GetSafeHwnd(), id).value_or(0);
    }
    [[nodiscard]] WindowId control(int id) const {
        return sys.dialogItem(dialog->GetSafeHwnd(), id);
    }
    // Left-button presses the desktop saw inside the game window.
    [[nodiscard]] int gameClicks() const {
        int clicks = 0;
        for (const RecordedInput& e : desk.inputEvents()) {
            if (!e.isKey && (e.mouse.flags & mouse_flags::kLeftDown) != 0 &&
                kGameRect.contains(e.pointer))
                ++clicks;
        }
        return clicks;
    }

    SimDesktop desk;
    HeadlessWindowSystem sys{desk};
    ScriptedUser user{sys};
    const TemplateLibrary* templates = nullptr;
    WindowId game = kNoWindow;
    std::unique_ptr<CBaseTemplateDlg> dialog;
};

}  // namespace ardwyn::testing
