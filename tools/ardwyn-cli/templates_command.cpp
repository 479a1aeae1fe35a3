// templates: checks a folder of user-captured template pictures the way the
// program reads it at start, and says which files replace a built-in picture
// and why the others are ignored (the program itself ignores them silently).

#include <filesystem>
#include <ostream>

#include "imaging/template_library.h"
#include "platform/running_program.h"
#include "tools/ardwyn-cli/cli_args.h"
#include "tools/ardwyn-cli/commands.h"

namespace ardwyn::cli {

int runTemplates(const Words& words, std::ostream& out) {
    const Args args(words, {"--folder"}, {});
    args.expectPositionals(0);
    std::string folder;
    if (args.has("--folder")) {
        folder = args.value("--folder");
    } else {
        const auto exe = runningProgramPath();
        folder =
            ((exe ? exe->parent_path() : std::filesystem::current_path()) / "templates").string();
    }
    if (!std::filesystem::is_directory(folder)) throw UsageError(folder + ": no such folder");
    const TemplateLibrary builtIn = TemplateLibrary::builtIn();
    TemplateLibrary library = builtIn;
    const std::vector<std::string> ignored = library.loadOverrides(folder);
    int replaced = 0;
    for (int id : library.ids()) {
        if (!(*library.find(id) == *builtIn.find(id))) {
            out << "replaced: " << id << '\n';
            ++replaced;
        }
    }
    for (const std::string& message : ignored) out << "ignored: " << message << '\n';
    out << "templates: " << library.ids().size() << " built-in, " << replaced << " replaced, "
        << ignored.size() << " ignored\n";
    return 0;
}

}  // namespace ardwyn::cli
