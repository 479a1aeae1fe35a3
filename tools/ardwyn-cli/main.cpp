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
Images are uncompressed 24-bit BMP files; colours are R,G,B and rectangles
l,t,r,b with all four edges inclusive.

  match REGION.bmp TEMPLATE.bmp [--tolerance T] [--fuzzy PERCENT]
  find-colour IMAGE.bmp --colour R,G,B --rect l,t,r,b [--tolerance T] [--from-bottom]
  count IMAGE.bmp --colour R,G,B --tolerance T [--rect l,t,r,b]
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
