// glyphgen: builds resources/generated/glyph_library.cpp from the text-art
// glyph sources. Usage:
//   glyphgen STATS.txt ARMIES.txt OUTPUT.cpp     write OUTPUT.cpp (only when it changes)
//   glyphgen --check STATS.txt ARMIES.txt OUTPUT.cpp   fail when OUTPUT.cpp is stale
// Exit 0 on success, 1 when a source breaks a rule or the check fails, 2 on bad usage.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/common/resource_generator.h"
#include "tools/glyphgen/glyph_source.h"

namespace {

bool readFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    bool check = false;
    if (!args.empty() && args.front() == "--check") {
        check = true;
        args.erase(args.begin());
    }
    if (args.size() != 3) {
        std::cerr << "usage: glyphgen [--check] STATS.txt ARMIES.txt OUTPUT.cpp\n";
        return 2;
    }
    std::vector<std::string> errors;
    std::vector<ardwyn::glyphgen::FontSource> fonts;
    for (int i = 0; i < 2; ++i) {
        std::string text;
        if (!readFile(args[static_cast<std::size_t>(i)], text)) {
            std::cerr << "glyphgen: cannot read " << args[static_cast<std::size_t>(i)] << "\n";
            return 2;
        }
        const std::string name =
            std::filesystem::path(args[static_cast<std::size_t>(i)]).filename().string();
        fonts.push_back(ardwyn::glyphgen::parseFontSource(text, name, errors));
        ardwyn::glyphgen::validateFont(fonts.back(), errors);
    }
    for (const std::string& e : errors) std::cerr << e << "\n";
    if (!errors.empty()) return 1;

    // Written and checked by the generators' one file writer.
    const std::string source = ardwyn::glyphgen::renderLibrarySource(fonts);
    const std::filesystem::path output(args[2]);
    const std::vector<ardwyn::tools::GeneratedFile> files = {
        {output.filename().string(), std::vector<std::uint8_t>(source.begin(), source.end())}};
    const std::filesystem::path folder =
        output.has_parent_path() ? output.parent_path() : std::filesystem::path(".");
    return check ? ardwyn::tools::detail::checkFiles("glyphgen", folder, files)
                 : ardwyn::tools::detail::writeFiles("glyphgen", folder, files);
}
