#include "sim/browser_standin.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace ardwyn::sim {

namespace {

// The private desktop is large enough for any frame the stand-in may be given.
constexpr Size kPrivateScreen{kMaxPageSide + 64, kMaxPageSide + 128};
// The longest late redraw or battle flash an option may ask for.
constexpr std::int64_t kMaxAnimationMs = 5000;

bool parseInt(const std::string& text, std::int64_t low, std::int64_t high, std::int64_t& out) {
    std::int64_t v = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, v);
    if (ec != std::errc() || ptr != end || v < low || v > high) return false;
    out = v;
    return true;
}

// "A<sep>B" as two numbers.
bool parsePair(const std::string& text, char sep, std::int64_t low, std::int64_t high,
               std::int64_t& a, std::int64_t& b) {
    const std::size_t at = text.find(sep);
    return at != std::string::npos && parseInt(text.substr(0, at), low, high, a) &&
           parseInt(text.substr(at + 1), low, high, b);
}

const char* stageName(GameStage stage) {
    switch (stage) {
        case GameStage::Lobby:
            return "lobby";
        case GameStage::Playing:
            return "playing";
        case GameStage::Over:
            return "over";
    }
    return "?";
}

const char* buttonName(PressButton button) {
    return button == PressButton::Left ? "left" : "right";
}

bool inside(const std::optional<Rect>& r, Point p) {
    return r && r->contains(p);
}

bool inside(const std::optional<DialogButtonPlace>& b, Point p) {
    return b && b->box.contains(p);
}

}  // namespace

std::optional<StandInOptions> parseStandInOptions(const std::vector<std::string>& args,
                                                  std::string* error) {
    StandInOptions options;
    const auto fail = [error](const std::string& message) {
        if (error != nullptr) *error = message;
        return std::nullopt;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        if (i + 1 >= args.size()) return fail(name + ": a value is missing");
        const std::string& value = args[++i];
        std::int64_t a = 0, b = 0;
        if (name == "--seed") {
            if (!parseInt(value, 0, 0xFFFFFFFF, a)) return fail("--seed: not a number: " + value);
            options.seed = static_cast<std::uint32_t>(a);
        } else if (name == "--turns") {
            if (!parseInt(value, 1, 100000, a)) return fail("--turns: 1 to 100000: " + value);
            options.maxTurns = static_cast<int>(a);
        } else if (name == "--scenario") {
            options.scenarioFile = value;
        } else if (name == "--record") {
            options.recordFile = value;
        } else if (name == "--pos") {
            if (!parsePair(value, ',', -32000, 32000, a, b)) return fail("--pos: X,Y: " + value);
            options.position = {static_cast<std::int32_t>(a), static_cast<std::int32_t>(b)};
        } else if (name == "--page") {
            if (!parsePair(value, 'x', 1, kMaxPageSide, a, b)) return fail("--page: WxH: " + value);
            options.pageSize = {static_cast<std::int32_t>(a), static_cast<std::int32_t>(b)};
        } else if (name == "--late-redraw") {
            if (!parsePair(value, ',', 0, kMaxAnimationMs, a, b) || a > b)
                return fail("--late-redraw: MIN,MAX milliseconds, MIN <= MAX <= 5000: " + value);
            options.lateRedrawMinMs = static_cast<std::uint32_t>(a);
            options.lateRedrawMaxMs = static_cast<std::uint32_t>(b);
        } else if (name == "--battle-flash") {
            if (!parseInt(value, 0, kMaxAnimationMs, a))
                return fail("--battle-flash: 0 to 5000 milliseconds: " + value);
            options.battleFlashMs = static_cast<std::uint32_t>(a);
        } else {
            return fail("unknown option: " + name);
        }
    }
    return options;
}

BrowserStandIn::BrowserStandIn(const StandInOptions& options,
                               const std::optional<Scenario>& scenario, std::ostream* record)
    : record_(record) {
    desktop_.setScreenSize(kPrivateScreen);
    SimGameOptions gameOptions;
    gameOptions.seed = options.seed;
    gameOptions.maxTurns = options.maxTurns;
    gameOptions.browser.topLeft = {0, 0};
    gameOptions.browser.pageSize = options.pageSize;
    gameOptions.realism.lateRedrawMinMs = options.lateRedrawMinMs;
    gameOptions.realism.lateRedrawMaxMs = options.lateRedrawMaxMs;
    gameOptions.realism.battleAnimationMs = options.battleFlashMs;
    if (scenario) gameOptions.userColour = scenario->colour;
    game_ = std::make_unique<SimGame>(desktop_, gameOptions);
    if (scenario) {
        game_->setBoard(scenario->territories);
        const int owned = game_->ownedBy(scenario->colour);
        game_->setPhase(scenario->phase, scenario->phase == 1 ? std::max(3, owned / 3) : 0);
        if (scenario->buttons.any()) game_->showDialog(scenario->buttons);
    }
    const Size page = game_->browser().pageSize();
    std::ostringstream start;
    start << "start seed=" << options.seed << " turns=" << options.maxTurns
          << " page=" << page.width << 'x' << page.height;
    line(start.str());
    writeBoard();
}

Size BrowserStandIn::frameSize() const {
    return desktop_.windowRect(game_->browser().window()).size();
}

WindowRect BrowserStandIn::pageRect() const {
    const WindowRect frame = desktop_.windowRect(game_->browser().window());
    return desktop_.windowRect(game_->browser().pageArea()).translated(-frame.left, -frame.top);
}

Image BrowserStandIn::framePixels() const {
    return desktop_.captureScreen(desktop_.windowRect(game_->browser().window()).inclusive());
}

BrowserStandIn::Snapshot BrowserStandIn::snapshot() const {
    Snapshot s;
    s.board = game_->scenario().territories;
    s.turn = game_->turn();
    s.phase = game_->phase();
    s.stage = game_->stage();
    s.selected = game_->selected();
    s.screen = game_->scenario().screen;
    s.buttons = game_->scenario().buttons;
    return s;
}

std::string BrowserStandIn::whatIsAt(Point p) const {
    // The same questions, in the same order, as the game asks of a press.
    const Scenario& scenario = game_->scenario();
    const PageLayout layout = game_->layout();
    if (scenario.buttons.any() && showsBoard(scenario.screen)) {
        if (inside(layout.yes, p)) return "yes";
        if (inside(layout.no, p)) return "no";
        if (inside(layout.startGame, p)) return "startgame";
        if (inside(layout.playAgain, p)) return "playagain";
        return "nothing";
    }
    switch (scenario.screen) {
        case ScreenKind::Board:
        case ScreenKind::Dialogs:
            if (game_->stage() != GameStage::Playing) return "nothing";
            if (inside(layout.phaseButton, p)) return "phase-button";
            if (const int n = territoryAt(scenario.anchor, p); n != 0)
                return "territory:" + std::to_string(n);
            return "nothing";
        case ScreenKind::Panel:
            return inside(layout.panelBox, p) ? "panel" : "nothing";
        default:
            return inside(layout.actionButton, p) ? "action" : "nothing";
    }
}

void BrowserStandIn::press(Point page, PressButton button) {
    std::ostringstream text;
    text << "press " << page.x << ' ' << page.y << ' ' << buttonName(button)
         << " hit=" << (button == PressButton::Left ? whatIsAt(page) : "nothing");
    line(text.str());
    if (button != PressButton::Left) return;  // the game answers the left button only
    const Snapshot before = snapshot();
    game_->click(page);
    writeChanges(before);
}

void BrowserStandIn::release(Point page, PressButton button) {
    std::ostringstream text;
    text << "release " << page.x << ' ' << page.y << ' ' << buttonName(button);
    line(text.str());
}

Point BrowserStandIn::areaToPage(Point area) const {
    const std::int64_t scale = game_->browser().scaleNumerator();
    return {static_cast<std::int32_t>(area.x * SimBrowser::kScaleDenominator / scale),
            static_cast<std::int32_t>(area.y * SimBrowser::kScaleDenominator / scale)};
}

void BrowserStandIn::zoomReset() {
    game_->browser().zoomReset();
    line("zoomreset");
}

void BrowserStandIn::zoomOut() {
    game_->browser().zoomOut();
    line("zoomout");
}

void BrowserStandIn::zoomIn() {
    game_->browser().zoomIn();
    line("zoomin");
}

void BrowserStandIn::setMonitorDpi(std::int32_t dpi) {
    if (dpi <= 0 || dpi == desktop_.screenDpi().width) return;
    desktop_.setScreenDpi({dpi, dpi});
    game_->browser().followScale();
    line("scale " + std::to_string(dpi));
}

void BrowserStandIn::resizeFrame(Size outer) {
    if (outer == frameSize()) return;  // told of the size it has: nothing happened
    const WindowId frame = game_->browser().window();
    desktop_.resize(
        frame, {std::clamp(outer.width, 2 * kBrowserBorder + 1, kMaxPageSide),
                std::clamp(outer.height, kBrowserTopFrame + kBrowserBorder + 1, kMaxPageSide)});
    const Size page = game_->browser().pageSize();
    std::ostringstream text;
    text << "resize " << outer.width << ' ' << outer.height << " page=" << page.width << 'x'
         << page.height;
    line(text.str());
}

bool BrowserStandIn::passTime(std::uint32_t ms) {
    if (ms == 0) return false;
    desktop_.advance(ms);
    const Snapshot before = snapshot();
    const int shown = game_->pagesShown();
    game_->update();
    // A late redraw or a flash changes the pixels with the state unchanged.
    const bool changed = writeChanges(before);
    return changed || game_->pagesShown() != shown;
}

bool BrowserStandIn::writeChanges(const Snapshot& before) {
    const Snapshot after = snapshot();
    if (after == before) return false;
    std::ostringstream text;
    text << "move turn=" << after.turn << " phase=" << after.phase
         << " stage=" << stageName(after.stage) << " selected=" << after.selected << " changed=";
    bool first = true;
    for (int n = 1; n <= kTerritoryCount; ++n) {
        const TerritoryLook& t = after.board[static_cast<std::size_t>(n - 1)];
        if (t == before.board[static_cast<std::size_t>(n - 1)]) continue;
        text << (first ? "" : ",") << n << ':' << t.owner << 'x' << t.armies;
        first = false;
    }
    if (first) text << '-';
    line(text.str());
    if (after.board != before.board) writeBoard();
    if (after.stage == GameStage::Over && !endWritten_) {
        endWritten_ = true;
        std::ostringstream end;
        end << "end turn=" << after.turn << " owned=" << game_->ownedBy(game_->scenario().colour)
            << " score=" << game_->scenario().score;
        line(end.str());
    } else if (after.stage != GameStage::Over) {
        endWritten_ = false;
    }
    return true;
}

void BrowserStandIn::writeBoard() {
    std::ostringstream text;
    text << "board";
    for (const TerritoryLook& t : game_->scenario().territories) {
        text << ' ' << t.owner << 'x' << t.armies;
    }
    line(text.str());
}

void BrowserStandIn::line(const std::string& text) {
    if (record_ == nullptr) return;
    // Every line reaches the file at once: a test reads it while we run.
    *record_ << text << '\n' << std::flush;
}

}  // namespace ardwyn::sim
