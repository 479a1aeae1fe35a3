#include "tools/ardwyn-cli/cli_args.h"

#include <array>
#include <charconv>
#include <fstream>
#include <sstream>

#include "imaging/bmp.h"

namespace ardwyn::cli {

Args::Args(const std::vector<std::string>& words, const std::set<std::string>& valued,
           const std::set<std::string>& flags) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        if (w.rfind("--", 0) != 0) {
            positional_.push_back(w);
        } else if (valued.count(w)) {
            if (i + 1 >= words.size()) throw UsageError(w + " needs a value");
            values_.emplace(w, words[++i]);
        } else if (flags.count(w)) {
            flags_.insert(w);
        } else {
            throw UsageError("unknown option " + w);
        }
    }
}

const std::string& Args::positional(std::size_t index, const char* name) const {
    if (index >= positional_.size()) throw UsageError(std::string("missing ") + name);
    return positional_[index];
}

void Args::expectPositionals(std::size_t count) const {
    if (positional_.size() > count) throw UsageError("unexpected argument " + positional_[count]);
}

bool Args::has(const std::string& option) const {
    return values_.count(option) != 0;
}

const std::string& Args::value(const std::string& option) const {
    auto it = values_.find(option);
    if (it == values_.end()) throw UsageError("missing " + option);
    return it->second;
}

std::vector<std::string> Args::values(const std::string& option) const {
    std::vector<std::string> out;
    auto [first, last] = values_.equal_range(option);
    for (auto it = first; it != last; ++it) out.push_back(it->second);
    return out;
}

int Args::intValue(const std::string& option, int fallback) const {
    return has(option) ? parseInt(value(option), option) : fallback;
}

int Args::requiredInt(const std::string& option) const {
    return parseInt(value(option), option);
}

Colour Args::colourValue(const std::string& option) const {
    return parseColour(value(option));
}

std::optional<Rect> Args::rectValue(const std::string& option) const {
    if (!has(option)) return std::nullopt;
    return parseRect(value(option));
}

int parseInt(const std::string& text, const std::string& what) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty())
        throw UsageError(what + ": not a whole number: '" + text + "'");
    return value;
}

namespace {

std::vector<int> parseList(const std::string& text, std::size_t count, const std::string& what) {
    std::vector<int> parts;
    // Every comma separates two numbers: an empty item (a trailing comma) is
    // no number.
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        parts.push_back(parseInt(text.substr(start, comma - start), what));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    if (parts.size() != count)
        throw UsageError(what + ": expected " + std::to_string(count) +
                         " comma-separated numbers, got '" + text + "'");
    return parts;
}

}  // namespace

Colour parseColour(const std::string& text) {
    const auto c = parseList(text, 3, "colour");
    for (int v : c)
        if (v < 0 || v > 255) throw UsageError("colour: channel out of 0..255: '" + text + "'");
    return Colour::fromRgb(static_cast<std::uint8_t>(c[0]), static_cast<std::uint8_t>(c[1]),
                           static_cast<std::uint8_t>(c[2]));
}

Rect parseRect(const std::string& text) {
    const auto r = parseList(text, 4, "rectangle");
    return Rect{r[0], r[1], r[2], r[3]};
}

Point parsePoint(const std::string& text) {
    const auto p = parseList(text, 2, "point");
    return Point{p[0], p[1]};
}

void requireRegularFile(const std::string& path, const std::string& what, bool mayBeMissing) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status status = fs::status(fs::path(path), error);
    switch (status.type()) {
        case fs::file_type::regular:
            return;
        case fs::file_type::not_found:
            if (mayBeMissing) return;
            throw UsageError(what + " " + path + ": no such file");
        case fs::file_type::directory:
            throw UsageError(what + " " + path + ": is a folder, not a file");
        default:
            throw UsageError(what + " " + path + ": not a regular file");
    }
}

std::string readTextFile(const std::string& path) {
    requireRegularFile(path, "file");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw UsageError(path + ": cannot be read");
    std::string text;
    std::array<char, 65536> buffer{};
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        text.append(buffer.data(), static_cast<std::size_t>(in.gcount()));
        if (text.size() > kMaxTextFileBytes) {
            throw UsageError(path + ": larger than " + std::to_string(kMaxTextFileBytes) +
                             " bytes");
        }
    }
    if (in.bad()) throw UsageError(path + ": cannot be read");
    std::size_t lineStart = 0;
    for (int lineNumber = 1; lineStart < text.size(); ++lineNumber) {
        std::size_t end = text.find('\n', lineStart);
        if (end == std::string::npos) end = text.size();
        if (end - lineStart > kMaxTextLineBytes) {
            throw UsageError(path + ":" + std::to_string(lineNumber) + ": line longer than " +
                             std::to_string(kMaxTextLineBytes) + " characters");
        }
        lineStart = end + 1;
    }
    return text;
}

std::string quoteLine(const std::string& line) {
    constexpr std::size_t kShown = 60;
    std::string quoted(1, '\'');
    quoted.append(line, 0, kShown);
    quoted.append(line.size() > kShown ? "...'" : "'");
    return quoted;
}

Image loadImage(const std::string& path) {
    // Checked on the headers alone: decoding a picture far beyond any screen
    // would cost seconds and gigabytes for nothing.
    std::string error;
    const std::optional<BmpInfo> info = readBmpInfo(path, &error);
    if (!info) throw UsageError(path + ": " + error);
    if (info->width > kMaxPictureSide || info->height > kMaxPictureSide) {
        throw UsageError(path + ": " + std::to_string(info->width) + "x" +
                         std::to_string(info->height) + " is larger than any screen (at most " +
                         std::to_string(kMaxPictureSide) + " pixels a side)");
    }
    auto image = readBmp(path, &error);
    if (!image) throw UsageError(path + ": " + error);
    return std::move(*image);
}

}  // namespace ardwyn::cli
