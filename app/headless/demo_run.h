#pragma once
// One run of the assistant on the simulated desktop: a browser with the
// simulated game, the application on the headless framework, and a scripted
// user who (optionally) presses AutoPlay and then watches for a stretch of
// virtual time. What happens is written as plain lines.

#include <cstdint>
#include <ostream>
#include <string>

namespace ardwyn {

struct DemoOptions {
    bool autoPlay = true;
    std::uint32_t minutes = 10;  // virtual minutes after the game area was found
    std::uint32_t seed = 1;
    int playSpeed = 0;  // 1..10; 0 keeps the settings file's value
    int maxTurns = 30;
    bool verbose = false;  // every click, not only the summary per turn
    std::string exePath;   // where the settings file is looked for
};

struct DemoResult {
    int clicks = 0;
    int gamesDealt = 0;
    int turnsPlayed = 0;
    int gamesCounted = 0;  // as the assistant's statistics show them
    bool autoPlayWasOn = false;
};

DemoResult runDemo(const DemoOptions& options, std::ostream& out);

}  // namespace ardwyn
