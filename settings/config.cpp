#include "settings/config.h"

#include <utility>

namespace ardwyn {

std::size_t lastPathSeparator(std::string_view path) {
    return path.find_last_of("\\/");
}

std::string iniPathForExecutable(std::string_view exePath) {
    const std::size_t separator = lastPathSeparator(exePath);
    if (separator == std::string_view::npos) return std::string(kIniFileName);
    return std::string(exePath.substr(0, separator + 1)) + std::string(kIniFileName);
}

CConfig::CConfig(std::string_view exePath) : path_(iniPathForExecutable(exePath)) {}

CConfig::CConfig(IniPath, std::string iniPath) : path_(std::move(iniPath)) {}

CConfig CConfig::forIniFile(std::string iniPath) {
    return CConfig(IniPath{}, std::move(iniPath));
}

CConfig::~CConfig() = default;

int CConfig::readInt(std::string_view section, std::string_view key, int defaultValue) const {
    return readIniInt(path_, section, key, defaultValue);
}

std::string CConfig::readText(std::string_view section, std::string_view key,
                              std::string_view defaultValue) const {
    return readIniText(path_, section, key, defaultValue);
}

bool CConfig::writeInt(std::string_view section, std::string_view key, int value) const {
    return writeIniInt(path_, section, key, value);
}

bool CConfig::writeText(std::string_view section, std::string_view key,
                        std::string_view text) const {
    return writeIniText(path_, section, key, text);
}

IniWriteResult CConfig::writeAll(std::span<const IniAssignment> assignments) const {
    return writeIniValues(path_, assignments);
}

}  // namespace ardwyn
