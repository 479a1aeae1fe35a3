#include "settings/settings.h"

#include <algorithm>
#include <array>

namespace ardwyn {

Settings& settings() {
    static Settings values;
    return values;
}

Settings readSettings(const CConfig& config) {
    using namespace ini_keys;
    const Settings defaults;
    const auto readBool = [&](std::string_view section, std::string_view key, bool fallback) {
        return config.readInt(section, key, fallback ? 1 : 0) != 0;
    };
    Settings values;
    values.PlaySpeed = config.readInt(kSpeed, kPlaySpeed, defaults.PlaySpeed);
    values.AlwaysHint = readBool(kGeneral, kAlwaysHint, defaults.AlwaysHint);
    values.MinimizeToTray = readBool(kGeneral, kMinimizeToTray, defaults.MinimizeToTray);
    values.AlwaysOnTop = readBool(kGeneral, kAlwaysOnTop, defaults.AlwaysOnTop);
    values.AlwaysPlayAgain = readBool(kAutoPlay, kAlwaysPlayAgain, defaults.AlwaysPlayAgain);
    values.PlayTime = config.readInt(kAutoPlay, kPlayTime, defaults.PlayTime);
    values.PlaySoundOnStart2 = readBool(kSound, kPlaySoundOnStart2, defaults.PlaySoundOnStart2);
    values.SoundFile = config.readText(kSound, kSoundFile, defaults.SoundFile);
    values.outoftime = readBool(kGame, kOutOfTime, defaults.outoftime);
    values.JoiningPlayer = readBool(kAutoPlay, kJoiningPlayer, defaults.JoiningPlayer);
    values.MissingPlayer = readBool(kAutoPlay, kMissingPlayer, defaults.MissingPlayer);

    if (values.PlaySpeed < kMinPlaySpeed || values.PlaySpeed > kMaxPlaySpeed) {
        values.PlaySpeed = kDefaultPlaySpeed;
    }
    applyPlayAgainCorrection(values);
    return values;
}

void loadSettings(const std::string& exePath) {
    settings() = readSettings(CConfig(exePath));
}

void applyPlayAgainCorrection(Settings& values) {
    if (values.PlayTime < kPlayTimeNeverStop && !values.AlwaysPlayAgain) {
        values.AlwaysPlayAgain = true;
    }
}

void applyPlayAgainCorrection() {
    applyPlayAgainCorrection(settings());
}

bool writeSettings(const CConfig& config, const Settings& values) {
    using namespace ini_keys;
    const auto entry = [](std::string_view section, std::string_view key, std::string value) {
        return IniAssignment{std::string(section), std::string(key), std::move(value)};
    };
    const auto number = [](int value) { return std::to_string(value); };
    const auto flag = [](bool value) { return std::string(value ? "1" : "0"); };
    const std::array assignments{
        entry(kSpeed, kPlaySpeed, number(values.PlaySpeed)),
        entry(kGeneral, kAlwaysHint, flag(values.AlwaysHint)),
        entry(kGeneral, kMinimizeToTray, flag(values.MinimizeToTray)),
        entry(kGeneral, kAlwaysOnTop, flag(values.AlwaysOnTop)),
        entry(kAutoPlay, kAlwaysPlayAgain, flag(values.AlwaysPlayAgain)),
        entry(kAutoPlay, kPlayTime, number(values.PlayTime)),
        entry(kSound, kPlaySoundOnStart2, flag(values.PlaySoundOnStart2)),
        entry(kSound, kSoundFile, values.SoundFile),
        entry(kAutoPlay, kJoiningPlayer, flag(values.JoiningPlayer)),
        entry(kAutoPlay, kMissingPlayer, flag(values.MissingPlayer)),
        entry(kGame, kOutOfTime, flag(values.outoftime)),
    };
    return config.writeAll(assignments);
}

bool saveSettings(const std::string& exePath) {
    return writeSettings(CConfig(exePath), settings());
}

namespace {

bool namesDrive(std::string_view path) {
    if (path.size() < 2 || path[1] != ':') return false;
    const char letter = path[0];
    return (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z');
}

bool isSeparator(char c) {
    return c == '\\' || c == '/';
}

// A network path ("\\server\share\...") must keep its leading pair.
bool namesShare(std::string_view path) {
    return path.size() >= 2 && isSeparator(path[0]) && isSeparator(path[1]);
}

// Backslashes only, one between parts, and one at the end.
std::string normaliseFolder(std::string_view folder) {
    std::string out;
    out.reserve(folder.size() + 1);
    std::size_t start = 0;
    if (namesShare(folder)) {
        out = "\\\\";
        start = 2;
    }
    const auto put = [&out](char c) {
        if (c == '/') c = '\\';
        if (c == '\\' && !out.empty() && out.back() == '\\') return;
        out.push_back(c);
    };
    for (std::size_t i = start; i < folder.size(); ++i) put(folder[i]);
    put('\\');
    return out;
}

}  // namespace

std::string resolveSoundPath(const std::string& stored, const std::string& exePath) {
    if (namesDrive(stored) || namesShare(stored)) return stored;
    std::string relative = stored;
    std::replace(relative.begin(), relative.end(), '/', '\\');
    const std::size_t separator = lastPathSeparator(exePath);
    if (separator == std::string::npos) return relative;
    return normaliseFolder(std::string_view(exePath).substr(0, separator)) + relative;
}

}  // namespace ardwyn
