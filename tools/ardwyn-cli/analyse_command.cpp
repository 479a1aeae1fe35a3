// analyse: runs one real screen-reading pass over a screenshot of the game
// window and prints what the assistant reads and what it would click.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <ostream>

#include "base/random.h"
#include "board/board_state.h"
#include "board/engine.h"
#include "imaging/template_library.h"
#include "platform/running_program.h"
#include "platform/sim/sim_desktop.h"
#include "screen/game_screen.h"
#include "settings/config.h"
#include "settings/settings.h"
#include "tools/ardwyn-cli/cli_args.h"
#include "tools/ardwyn-cli/commands.h"
#include "tools/ardwyn-cli/engine_answer.h"

namespace ardwyn::cli {

namespace {

// A window must be larger than this to be taken for the game (outer size).
constexpr int kMinShotWidth = 452;
constexpr int kMinShotHeight = 402;
// A full sweep of the untracked search takes six passes.
constexpr int kSearchRegions = 6;

// The user's own template pictures beside the executable, as the program
// itself takes them; the messages go to stderr.
TemplateLibrary loadTemplates() {
    TemplateLibrary templates = TemplateLibrary::builtIn();
    if (const auto exe = runningProgramPath()) {
        for (const std::string& message :
             templates.loadOverrides((exe->parent_path() / "templates").string())) {
            std::cerr << "ardwyn-cli analyse: " << message << '\n';
        }
    }
    return templates;
}

}  // namespace

int runAnalyse(const Words& words, std::ostream& out) {
    const Args args(words, {"--ini", "--seed"}, {});
    args.expectPositionals(1);
    const std::string& path = args.positional(0, "SHOT.bmp");
    Image shot = loadImage(path);
    if (shot.width() < kMinShotWidth || shot.height() < kMinShotHeight) {
        throw UsageError(path + ": " + std::to_string(shot.width()) + "x" +
                         std::to_string(shot.height()) +
                         " is too small for a game window (at least 452x402)");
    }
    Settings options;
    if (args.has("--ini")) {
        const std::string& ini = args.value("--ini");
        requireRegularFile(ini, "--ini");
        if (!std::ifstream(ini)) throw UsageError(ini + ": cannot be read");
        options = readSettings(CConfig::forIniFile(ini));
    }
    settings() = options;
    const auto seed = static_cast<std::uint32_t>(args.intValue("--seed", 1));
    seedRandom(seed);
    setWorkerSeed(seed);

    // The shot becomes the pixels of a window whose capture is exactly the shot.
    SimDesktop desktop;
    desktop.setScreenSize(Size{std::max(shot.width(), 1920), std::max(shot.height(), 1080)});
    WindowSpec spec;
    spec.className = "ArdwynScreenshot";
    spec.title = "Screenshot";
    spec.rect = WindowRect{0, 0, shot.width() - 1, shot.height() - 1};
    const WindowId window = desktop.createWindow(spec);
    desktop.setCanvas(window, std::move(shot));
    desktop.setForegroundWindow(window);

    const TemplateLibrary templates = loadTemplates();
    Engine engine;
    GameScreen screen(desktop, templates);
    for (int i = 0; i < kSearchRegions && !screen.locateGame(); ++i) {
    }
    const ElementFlags flags = screen.readScreenState();

    out << "mode: " << static_cast<int>(screen.search.screenMode) << '\n'
        << "anchor: " << screen.anchor.x << ' ' << screen.anchor.y << '\n'
        << "flags: " << flags << '\n'
        << "phase: " << gamePhase() << '\n'
        << "colour: " << static_cast<int>(ownColour()) << '\n';
    for (const mainType& t : readBoard()) {
        out << "territory " << t.number << ' ' << t.owner << ' ' << t.armies << ' ' << t.x << ' '
            << t.y << '\n';
    }
    out << "pending:";
    for (const Point& p : pendingClicks()) out << ' ' << p.x << ',' << p.y;
    out << '\n';
    if (flags.seen(DialogPanel)) out << "score: " << screen.readScore() << '\n';

    // The engine's answer, as `think` gives it.
    printEngineAnswer(engine, flags, out);
    return 0;
}

}  // namespace ardwyn::cli
