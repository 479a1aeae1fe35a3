// The ini reader and writer on arbitrary files: an untouched document writes
// back its own bytes, and every value set reads back as it was set.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>

#include "settings/ini_file.h"

namespace {

std::string lower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ardwyn;
    FuzzedDataProvider input(data, size);
    const std::string file = input.ConsumeRandomLengthString(8192);
    IniDocument doc = IniDocument::parse(file);
    if (doc.isUtf16()) return 0;
    if (doc.serialise() != file) std::abort();

    // The last value set for each (section, key), names compared without case.
    std::map<std::pair<std::string, std::string>, std::string> written;
    const int sets = input.ConsumeIntegralInRange(0, 6);
    for (int i = 0; i < sets; ++i) {
        const std::string section = input.ConsumeRandomLengthString(16);
        const std::string key = input.ConsumeRandomLengthString(16);
        const std::string value = input.ConsumeRandomLengthString(64);
        (void)doc.find(section, key);
        if (!isValidIniAssignment(section, key, value)) continue;
        doc.set(section, key, value);
        written[{lower(section), lower(key)}] = value;
    }
    const IniDocument reread = IniDocument::parse(doc.serialise());
    for (const auto& [names, value] : written) {
        const auto found = reread.find(names.first, names.second);
        if (!found || *found != value) std::abort();
    }
    (void)leadingInt(file);
    return 0;
}
