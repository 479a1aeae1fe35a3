#pragma once
// Argument parsing for ardwyn-cli: a command's words become positional
// arguments and --options; malformed values raise UsageError, which main()
// turns into exit code 2 with the message on stderr.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/colour.h"
#include "base/point.h"
#include "base/rect.h"
#include "imaging/image.h"

namespace ardwyn::cli {

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Args {
  public:
    // `valued` names the options that take a value, `flags` those that do not.
    Args(const std::vector<std::string>& words, const std::set<std::string>& valued,
         const std::set<std::string>& flags);

    [[nodiscard]] const std::vector<std::string>& positional() const { return positional_; }
    // The single positional argument the command needs, named for the message.
    [[nodiscard]] const std::string& positional(std::size_t index, const char* name) const;
    void expectPositionals(std::size_t count) const;

    [[nodiscard]] bool has(const std::string& option) const;
    [[nodiscard]] bool flag(const std::string& option) const { return flags_.count(option) != 0; }
    [[nodiscard]] const std::string& value(const std::string& option) const;
    // Every value given for a repeatable option, in order.
    [[nodiscard]] std::vector<std::string> values(const std::string& option) const;

    [[nodiscard]] int intValue(const std::string& option, int fallback) const;
    [[nodiscard]] int requiredInt(const std::string& option) const;
    [[nodiscard]] Colour colourValue(const std::string& option) const;
    [[nodiscard]] std::optional<Rect> rectValue(const std::string& option) const;

  private:
    std::vector<std::string> positional_;
    std::multimap<std::string, std::string> values_;
    std::set<std::string> flags_;
};

[[nodiscard]] int parseInt(const std::string& text, const std::string& what);
[[nodiscard]] Colour parseColour(const std::string& text);  // R,G,B
[[nodiscard]] Rect parseRect(const std::string& text);      // l,t,r,b inclusive
[[nodiscard]] Point parsePoint(const std::string& text);    // X,Y

// Pictures larger than this a side are far beyond any screen.
inline constexpr std::int32_t kMaxPictureSide = 8192;

// Reads a 24-bit BMP or throws UsageError naming the file. A picture larger
// than kMaxPictureSide a side is refused by its headers, before its pixels
// are read.
[[nodiscard]] Image loadImage(const std::string& path);

// Text files the commands read are small: larger ones, and longer lines, are
// refused rather than read into memory.
inline constexpr std::size_t kMaxTextFileBytes = 1u << 20;
inline constexpr std::size_t kMaxTextLineBytes = 4096;

// Throws UsageError unless `path` names a regular file (not a folder, pipe or
// device). `mayBeMissing` lets a missing file through.
void requireRegularFile(const std::string& path, const std::string& what,
                        bool mayBeMissing = false);
// The whole of a small text file, within both limits above, or UsageError.
[[nodiscard]] std::string readTextFile(const std::string& path);
// At most a short prefix of a line, quoted, for an error message.
[[nodiscard]] std::string quoteLine(const std::string& line);

}  // namespace ardwyn::cli
