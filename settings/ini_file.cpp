#include "settings/ini_file.h"

#include <array>
#include <chrono>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "settings/ini_storage.h"

namespace ardwyn {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kBlanks = " \t\r";

std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

char lowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
    }
    return true;
}

bool isQuote(char c) {
    return c == '"' || c == '\'';
}

bool isQuoted(std::string_view text) {
    return text.size() >= 2 && isQuote(text.front()) && text.back() == text.front();
}

using LineKind = IniLineKind;

struct LineView {
    LineKind kind = LineKind::Other;
    std::string_view name;
    std::string_view value;
};

LineView classify(std::string_view text) {
    const std::string_view line = trim(text);
    if (line.empty()) return {};
    if (line.front() == '[') {
        std::string_view inner = line.substr(1);
        inner = inner.substr(0, inner.find(']'));
        return {LineKind::Section, trim(inner), {}};
    }
    if (line.front() == ';' || line.front() == '#') return {};
    const auto eq = line.find('=');
    if (eq == std::string_view::npos) return {};
    return {LineKind::Key, trim(line.substr(0, eq)), trim(line.substr(eq + 1))};
}

// Values whose outer characters the reader would strip are wrapped in quotes,
// so what is written reads back unchanged.
std::string encodeValue(std::string_view value) {
    const bool outerBlank = !value.empty() && (value.front() == ' ' || value.front() == '\t' ||
                                               value.back() == ' ' || value.back() == '\t');
    std::string out;
    const bool quote = outerBlank || isQuoted(value);
    out.reserve(value.size() + 2);
    if (quote) out.push_back('"');
    out.append(value);
    if (quote) out.push_back('"');
    return out;
}

void truncateUtf8(std::string& text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return;
    std::size_t cut = maxBytes;
    // Step back to the lead byte of a sequence the cut would split (at most 3).
    for (int i = 0; i < 3 && cut > 0; ++i) {
        if ((static_cast<unsigned char>(text[cut]) & 0xC0u) != 0x80u) break;
        --cut;
    }
    if ((static_cast<unsigned char>(text[cut]) & 0xC0u) == 0x80u) cut = maxBytes;
    text.resize(cut);
}

fs::path toPath(const std::string& utf8) {
    return fs::path(std::u8string(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size()));
}

enum class FileRead { Missing, Ok, TooLarge, Failed };

FileRead readWholeFile(const fs::path& path, std::string& out) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (status.type() == fs::file_type::not_found) return FileRead::Missing;
    if (ec || status.type() != fs::file_type::regular) return FileRead::Failed;
    if (const std::uintmax_t size = fs::file_size(path, ec); !ec && size > kMaxIniFileBytes) {
        return FileRead::TooLarge;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return FileRead::Failed;
    std::string data;
    std::array<char, 65536> buffer{};
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        data.append(buffer.data(), static_cast<std::size_t>(in.gcount()));
        if (data.size() > kMaxIniFileBytes) return FileRead::TooLarge;
    }
    if (in.bad()) return FileRead::Failed;
    out = std::move(data);
    return FileRead::Ok;
}

const char* const kTooLargeText = "it is larger than 16 MiB";

// Another copy saving at the same moment gets this long to finish first.
constexpr auto kSaveLockPatience = std::chrono::seconds(5);

std::string inQuotes(std::string_view text) {
    std::string out = "\"";
    out.append(text);
    out.push_back('"');
    return out;
}

// The assignments that can be written; the others are named in `result`.
std::vector<const IniAssignment*> writableAssignments(std::span<const IniAssignment> assignments,
                                                      IniWriteResult& result) {
    std::vector<const IniAssignment*> writable;
    for (const IniAssignment& a : assignments) {
        const std::string_view why = unwritableReason(a.section, a.key, a.value);
        if (why.empty()) {
            writable.push_back(&a);
            continue;
        }
        result.refusedKeys.push_back(a.key);
        if (!result.error.empty()) result.error += "; ";
        result.error += inQuotes(a.key) + " was not saved: " + std::string(why);
    }
    return writable;
}

// Under the save lock: reads the file, applies `writable` and stores it.
std::string storeAssignments(const fs::path& path,
                             const std::vector<const IniAssignment*>& writable) {
    const ini_storage::Protection protection = ini_storage::protectionOf(path);
    if (protection == ini_storage::Protection::NotAFile) return "it is not a regular file";
    if (protection == ini_storage::Protection::ReadOnly) return "the file is read-only";
    std::string old;
    const FileRead state = readWholeFile(path, old);
    if (state == FileRead::TooLarge) return std::string(kTooLargeText) + ", so it is kept as it is";
    if (state == FileRead::Failed) return "the file cannot be read";
    IniDocument doc = IniDocument::parse(old);
    if (doc.isUtf16()) return "the file is in UTF-16, which is kept as it is";
    for (const IniAssignment* a : writable) doc.set(a->section, a->key, a->value);
    const std::string bytes = doc.serialise();
    if (state == FileRead::Ok && bytes == old) return {};
    ini_storage::StoreResult stored = ini_storage::replaceWithNewFile(path, bytes);
    // A folder that takes no new file may still hold a writable file.
    if (stored.outcome == ini_storage::Stored::FolderRefused && state == FileRead::Ok) {
        stored = ini_storage::overwriteInPlace(path, bytes);
    }
    if (stored.outcome == ini_storage::Stored::Done) return {};
    return stored.reason.empty() ? std::string("the file cannot be written") : stored.reason;
}

}  // namespace

IniDocument IniDocument::parse(std::string_view bytes) {
    IniDocument doc;
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        doc.utf16_ = true;
        return doc;
    }
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        doc.bom_ = true;
        bytes.remove_prefix(3);
    }
    bool newlineSeen = false;
    std::size_t pos = 0;
    // Lines that are neither section nor key (blank, comments, garbage) are
    // never looked at again: a run of them is kept as one block of bytes, so
    // a file of millions of empty lines costs one string, not an object each.
    std::size_t blockStart = std::string_view::npos;  // the open run's first byte
    std::size_t blockEnd = 0;                         // its last line's end (before the eol)
    std::string_view blockEol;
    const auto closeBlock = [&] {
        if (blockStart == std::string_view::npos) return;
        doc.lines_.push_back({std::string(bytes.substr(blockStart, blockEnd - blockStart)),
                              std::string(blockEol), LineKind::Other});
        blockStart = std::string_view::npos;
    };
    const auto add = [&](std::size_t start, std::size_t end, std::string_view eol) {
        const std::string_view text = bytes.substr(start, end - start);
        const LineKind kind = classify(text).kind;
        if (kind == LineKind::Other) {
            if (blockStart == std::string_view::npos) blockStart = start;
            blockEnd = end;
            blockEol = eol;
            return;
        }
        closeBlock();
        doc.lines_.push_back({std::string(text), std::string(eol), kind});
    };
    while (pos < bytes.size()) {
        const auto lf = bytes.find('\n', pos);
        if (lf == std::string_view::npos) {
            add(pos, bytes.size(), {});
            break;
        }
        const bool crlf = lf > pos && bytes[lf - 1] == '\r';
        const std::size_t end = crlf ? lf - 1 : lf;
        const std::string_view eol = crlf ? "\r\n" : "\n";
        if (!newlineSeen) {
            doc.newline_ = std::string(eol);
            newlineSeen = true;
        }
        add(pos, end, eol);
        pos = lf + 1;
    }
    closeBlock();
    return doc;
}

std::optional<std::string> IniDocument::find(std::string_view section, std::string_view key) const {
    const IniKey wanted{section, key};
    return std::move(findAll(std::span(&wanted, 1)).front());
}

std::vector<std::optional<std::string>> IniDocument::findAll(std::span<const IniKey> keys) const {
    std::vector<std::optional<std::string>> found(keys.size());
    std::vector<bool> wantedHere(keys.size(), false);  // the key's section is the current one
    std::size_t missing = keys.size();
    for (const Line& line : lines_) {
        if (missing == 0) break;
        if (line.kind == LineKind::Other) continue;
        const LineView view = classify(line.text);
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (view.kind == LineKind::Section) {
                wantedHere[i] = equalsNoCase(view.name, keys[i].section);
            } else if (wantedHere[i] && !found[i] && !keys[i].key.empty() &&
                       equalsNoCase(view.name, keys[i].key)) {
                std::string_view value = view.value;
                value = value.substr(0, value.find('\0'));
                if (isQuoted(value)) value = value.substr(1, value.size() - 2);
                found[i] = std::string(value);
                --missing;
            }
        }
    }
    return found;
}

void IniDocument::append(std::string text) {
    if (!lines_.empty() && lines_.back().eol.empty()) lines_.back().eol = newline_;
    const LineKind kind = classify(text).kind;
    lines_.push_back({std::move(text), newline_, kind});
}

void IniDocument::set(std::string_view section, std::string_view key, std::string_view value) {
    std::string keyLine(key);
    keyLine.push_back('=');
    keyLine.append(encodeValue(value));
    bool inSection = false;
    bool inFirstSection = false;
    bool sectionFound = false;
    std::size_t insertAt = 0;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].kind == LineKind::Other) continue;
        const LineView view = classify(lines_[i].text);
        if (view.kind == LineKind::Section) {
            inSection = equalsNoCase(view.name, section);
            inFirstSection = inSection && !sectionFound;
            if (inFirstSection) {
                sectionFound = true;
                insertAt = i + 1;
            }
        } else if (view.kind == LineKind::Key && inSection) {
            if (equalsNoCase(view.name, key)) {
                lines_[i].text = std::move(keyLine);
                return;
            }
            if (inFirstSection) insertAt = i + 1;
        }
    }
    if (!sectionFound) {
        std::string header;
        header.reserve(section.size() + 2);
        header.push_back('[');
        header.append(section);
        header.push_back(']');
        append(std::move(header));
        append(std::move(keyLine));
        return;
    }
    if (insertAt == lines_.size()) {
        append(std::move(keyLine));
        return;
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt),
                  Line{std::move(keyLine), newline_, LineKind::Key});
}

std::string IniDocument::serialise() const {
    std::string out;
    if (bom_) out = "\xEF\xBB\xBF";
    for (const Line& line : lines_) {
        out += line.text;
        out += line.eol;
    }
    return out;
}

std::string_view unwritableReason(std::string_view section, std::string_view key,
                                  std::string_view value) {
    constexpr std::string_view kLineBreaking{"\r\n\0", 3};
    const auto outerBlank = [](std::string_view name) {
        return name.front() == ' ' || name.front() == '\t' || name.back() == ' ' ||
               name.back() == '\t';
    };
    if (value.find_first_of(kLineBreaking) != std::string_view::npos) {
        return "its value holds a line break or a NUL character";
    }
    if (section.empty() || key.empty()) return "an empty name cannot be stored";
    if (section.find_first_of(kLineBreaking) != std::string_view::npos ||
        key.find_first_of(kLineBreaking) != std::string_view::npos) {
        return "its name holds a line break or a NUL character";
    }
    if (section.find(']') != std::string_view::npos || outerBlank(section)) {
        return "its section name cannot be stored";
    }
    if (key.find('=') != std::string_view::npos || outerBlank(key) || key.front() == ';' ||
        key.front() == '#' || key.front() == '[') {
        return "its key name cannot be stored";
    }
    return {};
}

bool isValidIniAssignment(std::string_view section, std::string_view key, std::string_view value) {
    return unwritableReason(section, key, value).empty();
}

int leadingInt(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // One past INT_MAX in magnitude is enough to know the result saturates.
    constexpr std::int64_t kCeiling = static_cast<std::int64_t>(INT_MAX) + 1;
    std::int64_t magnitude = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude > kCeiling) magnitude = kCeiling;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

IniFile readIniFile(const std::string& file) {
    IniFile read;
    std::string bytes;
    switch (readWholeFile(toPath(file), bytes)) {
        case FileRead::Missing:
            return read;
        case FileRead::TooLarge:
            read.state = IniRead::TooLarge;
            return read;
        case FileRead::Failed:
            read.state = IniRead::Unreadable;
            return read;
        case FileRead::Ok:
            break;
    }
    read.document = IniDocument::parse(bytes);
    read.state = read.document.isUtf16() ? IniRead::Utf16 : IniRead::Read;
    return read;
}

std::string iniReadProblem(IniRead state) {
    switch (state) {
        case IniRead::TooLarge:
            return kTooLargeText;
        case IniRead::Unreadable:
            return "it cannot be read";
        case IniRead::Utf16:
            return "it is in UTF-16";
        default:
            return {};
    }
}

int iniIntValue(const std::optional<std::string>& stored, int defaultValue) {
    return stored ? leadingInt(*stored) : defaultValue;
}

std::string iniTextValue(const std::optional<std::string>& stored, std::string_view defaultValue) {
    std::string text = stored.value_or(std::string(defaultValue));
    truncateUtf8(text, kMaxIniText);
    return text;
}

std::optional<std::string> readIniValue(const std::string& file, std::string_view section,
                                        std::string_view key) {
    return readIniFile(file).document.find(section, key);
}

int readIniInt(const std::string& file, std::string_view section, std::string_view key,
               int defaultValue) {
    return iniIntValue(readIniValue(file, section, key), defaultValue);
}

std::string readIniText(const std::string& file, std::string_view section, std::string_view key,
                        std::string_view defaultValue) {
    return iniTextValue(readIniValue(file, section, key), defaultValue);
}

bool writeIniText(const std::string& file, std::string_view section, std::string_view key,
                  std::string_view value) {
    const IniAssignment assignment{std::string(section), std::string(key), std::string(value)};
    return writeIniValues(file, std::span(&assignment, 1)).ok();
}

bool writeIniInt(const std::string& file, std::string_view section, std::string_view key,
                 int value) {
    return writeIniText(file, section, key, std::to_string(value));
}

IniWriteResult writeIniValues(const std::string& file, std::span<const IniAssignment> assignments) {
    IniWriteResult result;
    const std::vector<const IniAssignment*> writable = writableAssignments(assignments, result);
    if (writable.empty()) return result;
    fs::path path = toPath(file);
    std::error_code ec;
    // Write through a link to the file it names instead of replacing the link.
    if (fs::is_symlink(fs::symlink_status(path, ec))) {
        path = fs::canonical(path, ec);
        if (ec) return result.failed("the link does not lead to a file");
    }
    // Several copies of the program may save at once: each read-modify-write
    // runs alone, so no copy stores a file that misses another's keys.
    const ini_storage::SaveLock lock(path, kSaveLockPatience);
    if (lock.state() == ini_storage::SaveLock::State::Busy) {
        return result.failed("another copy of the program keeps the file busy");
    }
    const std::string problem = storeAssignments(path, writable);
    if (!problem.empty()) return result.failed(problem);
    result.stored = true;
    return result;
}

}  // namespace ardwyn
