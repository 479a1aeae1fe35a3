#include "settings/settings.h"

#include <algorithm>
#include <vector>

namespace ardwyn {

Settings& settings() {
    static Settings values;
    return values;
}

std::span<const SettingField> settingFields() {
    using namespace ini_keys;
    static const SettingField fields[] = {
        {kSpeed, kPlaySpeed, "PlaySpeed", &Settings::PlaySpeed},
        {kGeneral, kAlwaysHint, "AlwaysHint", &Settings::AlwaysHint},
        {kGeneral, kMinimizeToTray, "MinimizeToTray", &Settings::MinimizeToTray},
        {kGeneral, kAlwaysOnTop, "AlwaysOnTop", &Settings::AlwaysOnTop},
        {kAutoPlay, kAlwaysPlayAgain, "AlwaysPlayAgain", &Settings::AlwaysPlayAgain},
        {kAutoPlay, kPlayTime, "PlayTime", &Settings::PlayTime},
        {kSound, kPlaySoundOnStart2, "PlaySoundOnStart2", &Settings::PlaySoundOnStart2},
        {kSound, kSoundFile, "SoundFile", &Settings::SoundFile},
        {kGame, kOutOfTime, "outoftime", &Settings::outoftime},
        {kAutoPlay, kJoiningPlayer, "JoiningPlayer", &Settings::JoiningPlayer},
        {kAutoPlay, kMissingPlayer, "MissingPlayer", &Settings::MissingPlayer},
        {kEngine, kStrategy, "Strategy", &Settings::Strategy},
        {kEngine, kSettledPage, "SettledPage", &Settings::SettledPage},
    };
    return fields;
}

std::string storedText(const Settings& values, const SettingField& field) {
    struct Text {
        const Settings& values;
        std::string operator()(int Settings::*m) const { return std::to_string(values.*m); }
        std::string operator()(bool Settings::*m) const { return values.*m ? "1" : "0"; }
        std::string operator()(std::string Settings::*m) const { return values.*m; }
    };
    return std::visit(Text{values}, field.member);
}

void applyStrategyRange(Settings& values) {
    if (values.Strategy != kStrategyStandard && values.Strategy != kStrategyStrong) {
        values.Strategy = kStrategyStandard;
    }
}

void applySettledPageRange(Settings& values) {
    if (values.SettledPage != 0 && values.SettledPage != 1) values.SettledPage = 0;
}

int playSpeedInRange(int speed) {
    return speed < kMinPlaySpeed || speed > kMaxPlaySpeed ? kDefaultPlaySpeed : speed;
}

void applyPlaySpeedRange(Settings& values) {
    values.PlaySpeed = playSpeedInRange(values.PlaySpeed);
}

std::uint32_t playPaceMs(const Settings& values) {
    return static_cast<std::uint32_t>(playSpeedInRange(values.PlaySpeed)) * kPlayPaceUnitMs;
}

Settings readSettings(const CConfig& config, std::string* problem) {
    // The file is read and parsed once; every key is looked up in it.
    const IniFile file = config.readFile();
    if (problem != nullptr) *problem = iniReadProblem(file.state);
    std::vector<IniKey> keys;
    for (const SettingField& field : settingFields()) keys.push_back({field.section, field.key});
    const std::vector<std::optional<std::string>> stored = file.document.findAll(keys);
    struct Read {
        const std::optional<std::string>& stored;
        Settings& values;
        void operator()(int Settings::*m) const { values.*m = iniIntValue(stored, values.*m); }
        void operator()(bool Settings::*m) const {
            values.*m = iniIntValue(stored, values.*m ? 1 : 0) != 0;
        }
        void operator()(std::string Settings::*m) const {
            values.*m = iniTextValue(stored, values.*m);
        }
    };
    Settings values;  // each read falls back to the default it holds
    std::size_t i = 0;
    for (const SettingField& field : settingFields()) {
        std::visit(Read{stored[i++], values}, field.member);
    }
    applyPlaySpeedRange(values);
    applyPlayAgainCorrection(values);
    applyStrategyRange(values);
    applySettledPageRange(values);
    return values;
}

std::string loadSettings(const std::string& exePath) {
    std::string problem;
    settings() = readSettings(CConfig(exePath), &problem);
    return problem;
}

std::string settingsNotReadText(const std::string& problem) {
    // Short enough for the status field; the reason itself comes with the
    // options dialog's OK and from ardwyn-cli settings.
    return problem.empty() ? std::string() : std::string("Settings file not read");
}

void applyPlayAgainCorrection(Settings& values) {
    if (values.PlayTime < kPlayTimeNeverStop && !values.AlwaysPlayAgain) {
        values.AlwaysPlayAgain = true;
    }
}

void applyPlayAgainCorrection() {
    applyPlayAgainCorrection(settings());
}

IniWriteResult writeSettings(const CConfig& config, const Settings& values) {
    std::vector<IniAssignment> assignments;
    for (const SettingField& field : settingFields()) {
        assignments.push_back(
            {std::string(field.section), std::string(field.key), storedText(values, field)});
    }
    return config.writeAll(assignments);
}

IniWriteResult saveSettings(const std::string& exePath) {
    return writeSettings(CConfig(exePath), settings());
}

std::string saveFailureText(const CConfig& config, const IniWriteResult& result) {
    if (result.ok()) return {};
    std::string text = result.stored
                           ? "The other settings were saved to " + config.path() + ", but "
                           : "The settings could not be saved to " + config.path() + ": ";
    return text + result.error + ".";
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
