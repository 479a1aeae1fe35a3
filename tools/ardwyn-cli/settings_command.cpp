// settings: loads the settings as the program does and prints them.

#include <iostream>
#include <ostream>
#include <string>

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
    std::string problem;
    const Settings values = readSettings(config, &problem);
    for (const SettingField& field : settingFields()) {
        out << field.name << '=' << storedText(values, field) << '\n';
    }
    if (args.flag("--save")) {
        const IniWriteResult saved = writeSettings(config, values);
        if (!saved.ok()) throw UsageError(saveFailureText(config, saved));
    }
    if (!problem.empty()) {
        // The program would run on these defaults: say so, and that the
        // file itself was not read.
        std::cerr << "ardwyn-cli settings: " << config.path() << ": " << problem
                  << "; the values above are the defaults, not what the file holds\n";
        return 1;
    }
    return 0;
}

}  // namespace ardwyn::cli
