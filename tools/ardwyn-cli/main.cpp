// ardwyn-cli: a command-line front on the assistant's core, for diagnosis
// and scripted checks. See usage() for the commands.

#include <exception>
#include <functional>
#include <iostream>
#include <map>

#include "tools/ardwyn-cli/cli_args.h"
#include "tools/ardwyn-cli/commands.h"

namespace {

const char* const kUsage = R"(usage: ardwyn-cli COMMAND [ARGS]
Images are uncompressed 24-bit BMP files of at most 8192 pixels a side;
colours are R,G,B and rectangles l,t,r,b with all four edges inclusive
(except in find-colour).

  match REGION.bmp TEMPLATE.bmp [--tolerance T] [--fuzzy PERCENT]
  find-colour IMAGE.bmp --colour R,G,B --rect l,t,r,b [--tolerance T] [--from-bottom]
        searches the rectangle without its right column and bottom row
        (columns l to r-1, rows t to b-1), as the program's colour search does.
  count IMAGE.bmp --colour R,G,B --tolerance T [--rect l,t,r,b]
        counts over the part of the rectangle (all four edges included) that
        lies in the picture.
  read-text IMAGE.bmp --font stats|armies --ink R,G,B --paper R,G,B --tolerance T
            [--rect l,t,r,b] [--gap G] [--no-trim]
  glyphs
  think --board FILE --phase P --colour C [--flags FLAGS] [--pending X,Y]... [--seed S]
        FILE: 42 lines "owner armies x y" in territory order; blank lines and
        lines starting with # are skipped.
  settings [--ini FILE] [--save]
  templates [--folder DIR]
        checks user-captured template pictures (DIR/<id>.bmp, default: the
        templates folder beside the executable) as the program reads them.
  render --screen KIND [--scenario FILE] [--anchor X,Y] [--size W,H] --out FILE.bmp
        writes the browser window's capture with a rendered game page (default
        848x600 page; the anchor is in page coordinates). KIND: board, panel,
        gameend, play, blueframe, yellow, smallyellow, teal, dialogs.
        FILE, one item per line (# comments; items not given keep the
        screen's defaults):
          phase P            0-3 (0: no tab lit, the waiting bar shows)
          colour C           the user's colour, 0-5
          buttons LIST       yes,no,startgame,playagain or none
          greenbutton B      0 or 1
          panel LIST         colours,stepper,gameend or none
          score S
          marker X,Y         marker band centred at panel corner + (X,Y),
                             X 71-407, Y 32-54 or 56-78; repeatable
          OWNER ARMIES       42 lines, territories 1-42 in order
  analyse SHOT.bmp [--ini FILE] [--seed S]
        reads SHOT as the capture of the game window with one real pass and
        prints mode, anchor, flags, phase, colour, the territories read,
        pending clicks, the score (when the panel shows) and the engine's
        answer as think prints it. Without --ini the settings are the defaults.
)";

}  // namespace

int main(int argc, char** argv) {
    using namespace ardwyn::cli;
    const std::map<std::string, std::function<int(const Words&, std::ostream&)>> commands = {
        {"match", runMatch},        {"find-colour", runFindColour}, {"count", runCount},
        {"read-text", runReadText}, {"glyphs", runGlyphs},          {"think", runThink},
        {"settings", runSettings},  {"templates", runTemplates},
#ifdef ARDWYN_HAVE_SIM
        {"render", runRender},      {"analyse", runAnalyse},
#endif
    };
    if (argc < 2 || std::string(argv[1]) == "--help" || std::string(argv[1]) == "help") {
        std::cout << kUsage;
        return argc < 2 ? 2 : 0;
    }
    const auto command = commands.find(argv[1]);
    if (command == commands.end()) {
        std::cerr << "ardwyn-cli: unknown command '" << argv[1] << "'\n" << kUsage;
        return 2;
    }
    try {
        return command->second(Words(argv + 2, argv + argc), std::cout);
    } catch (const UsageError& error) {
        std::cerr << "ardwyn-cli " << argv[1] << ": " << error.what() << '\n';
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "ardwyn-cli " << argv[1] << ": " << error.what() << '\n';
        return 1;
    }
}
