// settings: loads the settings as the program does and prints them.

#include <ostream>

#include "settings/config.h"
#include "settings/settings.h"
#include "tools/ardwyn-cli/cli_args.h"
#include "tools/ardwyn-cli/commands.h"

namespace ardwyn::cli {

int runSettings(const Words& words, std::ostream& out) {
    const Args args(words, {"--ini"}, {"--save"});
    args.expectPositionals(0);
    const CConfig config = args.has("--ini")
                               ? CConfig::forIniFile(args.value("--ini"))
                               : CConfig(executablePath().value_or("ardwyn-cli").string());
    const Settings values = readSettings(config);
    out << "PlaySpeed=" << values.PlaySpeed << '\n'
        << "AlwaysHint=" << values.AlwaysHint << '\n'
        << "MinimizeToTray=" << values.MinimizeToTray << '\n'
        << "AlwaysOnTop=" << values.AlwaysOnTop << '\n'
        << "AlwaysPlayAgain=" << values.AlwaysPlayAgain << '\n'
        << "PlayTime=" << values.PlayTime << '\n'
        << "PlaySoundOnStart2=" << values.PlaySoundOnStart2 << '\n'
        << "SoundFile=" << values.SoundFile << '\n'
        << "outoftime=" << values.outoftime << '\n'
        << "JoiningPlayer=" << values.JoiningPlayer << '\n'
        << "MissingPlayer=" << values.MissingPlayer << '\n';
    if (args.flag("--save") && !writeSettings(config, values))
        throw UsageError(config.path() + ": cannot be written");
    return 0;
}

}  // namespace ardwyn::cli
