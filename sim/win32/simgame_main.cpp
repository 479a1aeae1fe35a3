// simgame.exe: the simulated game shown in a browser stand-in on the real
// desktop. Usage:
//   simgame [--seed N] [--turns N] [--scenario FILE] [--record FILE]
//           [--pos X,Y] [--page WxH] [--late-redraw MIN,MAX] [--battle-flash MS]
// --late-redraw and --battle-flash animate the page as the simulated site's
// realism does (milliseconds). The window closes like any other; the record
// file gets one line per event (see sim/browser_standin.h).

#include <windows.h>

#include <fstream>
#include <iostream>
#include <sstream>

#include "sim/browser_standin.h"
#include "sim/scenario_file.h"
#include "sim/win32/standin_window.h"

namespace {

// Like a Chromium browser: aware of each monitor's scale, so its pixels are
// the screen's own on every monitor. Older systems get system awareness.
void becomeDpiAware() {
    using SetContextCall = BOOL(WINAPI*)(HANDLE);
    const auto call = reinterpret_cast<SetContextCall>(reinterpret_cast<void (*)()>(
        GetProcAddress(GetModuleHandleA("user32.dll"), "SetProcessDpiAwarenessContext")));
    // DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2
    if (call != nullptr && call(reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-4))) != FALSE)
        return;
    SetProcessDPIAware();
}

}  // namespace

int main(int argc, char** argv) {
    using namespace ardwyn::sim;
    becomeDpiAware();
    std::string error;
    const std::vector<std::string> args(argv + 1, argv + argc);
    const std::optional<StandInOptions> options = parseStandInOptions(args, &error);
    if (!options) {
        std::cerr << "simgame: " << error << '\n';
        return 2;
    }
    std::optional<Scenario> scenario;
    if (!options->scenarioFile.empty()) {
        std::ifstream in(options->scenarioFile);
        if (!in) {
            std::cerr << "simgame: cannot read " << options->scenarioFile << '\n';
            return 2;
        }
        scenario = readScenario(in, defaultScenario(ScreenKind::Board), &error);
        if (!scenario) {
            std::cerr << "simgame: " << options->scenarioFile << ": " << error << '\n';
            return 2;
        }
    }
    std::ofstream record;
    if (!options->recordFile.empty()) {
        record.open(options->recordFile, std::ios::out | std::ios::trunc);
        if (!record) {
            std::cerr << "simgame: cannot write " << options->recordFile << '\n';
            return 2;
        }
    }
    BrowserStandIn standIn(*options, scenario, record.is_open() ? &record : nullptr);
    StandInWindow window(standIn, options->position, std::string(kBrowserTitle));
    if (!window.created()) {
        std::cerr << "simgame: cannot create the window\n";
        return 1;
    }
    return window.run();
}
