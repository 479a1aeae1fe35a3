#pragma once
// Access to the settings file beside the executable. A CConfig is made for
// one load or save and keeps nothing open between calls; each read or write
// goes to the file (see ini_file.h for the format and the safety of writes).

#include <span>
#include <string>
#include <string_view>

#include "settings/ini_file.h"

namespace ardwyn {

inline constexpr std::string_view kIniFileName = "Marvolen.ini";

// Position of the last '\' or '/' in `path`, or npos when there is none.
[[nodiscard]] std::size_t lastPathSeparator(std::string_view path);

// The executable's path up to and including its last separator, then
// "Marvolen.ini". A path without a separator gives the bare name (the current
// folder). Long paths are kept whole.
[[nodiscard]] std::string iniPathForExecutable(std::string_view exePath);

class CConfig {
  public:
    explicit CConfig(std::string_view exePath);
    // A config on a given ini file, for tools that name the file directly.
    [[nodiscard]] static CConfig forIniFile(std::string iniPath);

    virtual ~CConfig();
    CConfig(const CConfig&) = default;
    CConfig& operator=(const CConfig&) = default;
    CConfig(CConfig&&) = default;
    CConfig& operator=(CConfig&&) = default;

    [[nodiscard]] const std::string& path() const { return path_; }

    // The whole file, read and parsed once for any number of lookups.
    [[nodiscard]] IniFile readFile() const { return readIniFile(path_); }
    // The leading decimal number of the stored value, or `defaultValue` when
    // the key is absent.
    [[nodiscard]] int readInt(std::string_view section, std::string_view key,
                              int defaultValue) const;
    // The stored text (at most kMaxIniText bytes), or `defaultValue`.
    [[nodiscard]] std::string readText(std::string_view section, std::string_view key,
                                       std::string_view defaultValue) const;

    // False when nothing was stored; the file is then as it was.
    bool writeInt(std::string_view section, std::string_view key, int value) const;
    bool writeText(std::string_view section, std::string_view key, std::string_view text) const;
    // Several keys in one replacement of the file; one that cannot be written
    // is left out and named in the result.
    IniWriteResult writeAll(std::span<const IniAssignment> assignments) const;

  private:
    struct IniPath {};
    CConfig(IniPath, std::string iniPath);

    std::string path_;
};

}  // namespace ardwyn
