#pragma once
// The command-line shell shared by the resource generators: each draws its
// pictures, turns them into files under resources/, and either writes the
// files that changed or checks that the checked-in ones are current.
//
//   NAME --out RESOURCES_DIR     write every file whose content changed
//   NAME --check RESOURCES_DIR   exit 1 and name every file that differs

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace ardwyn::tools {

struct GeneratedFile {
    std::string path;  // relative to resources/, with '/' separators
    std::vector<std::uint8_t> bytes;
};

namespace detail {

inline bool sameContent(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    const std::vector<std::uint8_t> existing((std::istreambuf_iterator<char>(in)),
                                             std::istreambuf_iterator<char>());
    return existing == bytes;
}

inline int writeFiles(const char* name, const std::filesystem::path& root,
                      const std::vector<GeneratedFile>& files) {
    int written = 0;
    for (const GeneratedFile& file : files) {
        const std::filesystem::path path = root / file.path;
        if (sameContent(path, file.bytes)) continue;
        std::error_code ec;
        std::filesystem::create_directories(path.parent_path(), ec);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(file.bytes.data()),
                  static_cast<std::streamsize>(file.bytes.size()));
        out.close();
        if (!out) {
            std::fprintf(stderr, "%s: cannot write %s\n", name, path.string().c_str());
            return 1;
        }
        ++written;
    }
    std::printf("%s: %d of %zu files updated in %s\n", name, written, files.size(),
                root.string().c_str());
    return 0;
}

inline int checkFiles(const char* name, const std::filesystem::path& root,
                      const std::vector<GeneratedFile>& files) {
    int stale = 0;
    for (const GeneratedFile& file : files) {
        if (!sameContent(root / file.path, file.bytes)) {
            std::fprintf(stderr, "%s: %s is out of date\n", name, file.path.c_str());
            ++stale;
        }
    }
    return stale == 0 ? 0 : 1;
}

}  // namespace detail

// main() of a generator: `produce` draws and encodes the files.
inline int runResourceGenerator(const char* name, int argc, char** argv,
                                const std::function<std::vector<GeneratedFile>()>& produce) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() != 2 || (args[0] != "--out" && args[0] != "--check")) {
        std::fprintf(stderr, "usage: %s --out|--check RESOURCES_DIR\n", name);
        return 2;
    }
    const std::vector<GeneratedFile> files = produce();
    return args[0] == "--out" ? detail::writeFiles(name, args[1], files)
                              : detail::checkFiles(name, args[1], files);
}

}  // namespace ardwyn::tools
