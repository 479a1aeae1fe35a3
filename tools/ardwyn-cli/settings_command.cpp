// settings: loads the settings as the program does and prints them.

#include <ostream>

#include "platform/running_program.h"
#include "settings/config.h"
#include "settings/settings.h"
#include "tools/ardwyn-cli/cli_args.h"
#include "tools/ardwyn-cli/commands.h"

namespace ardwyn::cli {

int runSettings(const Words& words, std::ostream& out) {
    const Args args(words, {"--ini"}, {"--save"});
    args.expectPositionals(0);
    if (args.has("--ini")) requireRegularFile(args.value("--ini"), "--ini", true);
    const CConfig config = args.has("--ini")
                               ? CConfig::forIniFile(args.value("--ini"))
                               : CConfig(runningProgramPath().value_or("ardwyn-cli").string());
    const Settings values = readSettings(config);
    for (const SettingField& field : settingFields()) {
        out << field.name << '=' << storedText(values, field) << '\n';
    }
    if (args.flag("--save")) {
        const IniWriteResult saved = writeSettings(config, values);
        if (!saved.ok()) throw UsageError(saveFailureText(config, saved));
    }
    return 0;
}

}  // namespace ardwyn::cli
