// uigen: draws the user-interface pictures and writes them under a
// resources folder, or checks that the files there are up to date.
//
//   uigen --out RESOURCES_DIR     write ui/*.bmp, ui/*.ico, ui/ui.rc and
//                                 generated/ui_pictures_data.cpp
//   uigen --check RESOURCES_DIR   exit 1 and name every file that differs

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/uigen/ui_files.h"
#include "tools/uigen/ui_pictures_draw.h"

namespace {

namespace fs = std::filesystem;
using ardwyn::uigen::GeneratedFile;

bool sameContent(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    const std::vector<std::uint8_t> existing((std::istreambuf_iterator<char>(in)),
                                             std::istreambuf_iterator<char>());
    return existing == bytes;
}

int write(const fs::path& root, const std::vector<GeneratedFile>& files) {
    int written = 0;
    for (const GeneratedFile& file : files) {
        const fs::path path = root / file.path;
        if (sameContent(path, file.bytes)) continue;
        std::error_code ec;
        fs::create_directories(path.parent_path(), ec);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(file.bytes.data()),
                  static_cast<std::streamsize>(file.bytes.size()));
        out.close();
        if (!out) {
            std::fprintf(stderr, "uigen: cannot write %s\n", path.string().c_str());
            return 1;
        }
        ++written;
    }
    std::printf("uigen: %d of %zu files updated in %s\n", written, files.size(),
                root.string().c_str());
    return 0;
}

int check(const fs::path& root, const std::vector<GeneratedFile>& files) {
    int stale = 0;
    for (const GeneratedFile& file : files) {
        if (!sameContent(root / file.path, file.bytes)) {
            std::fprintf(stderr, "uigen: %s is out of date\n", file.path.c_str());
            ++stale;
        }
    }
    return stale == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() != 2 || (args[0] != "--out" && args[0] != "--check")) {
        std::fprintf(stderr, "usage: uigen --out|--check RESOURCES_DIR\n");
        return 2;
    }
    const auto files = ardwyn::uigen::generatedFiles(ardwyn::uigen::drawUiPictures());
    return args[0] == "--out" ? write(args[1], files) : check(args[1], files);
}
