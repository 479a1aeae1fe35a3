#include "app/support_library.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/about_dialog.h"
#include "app/bug_report_dialog.h"
#include "framework/win_app.h"
#include "framework/window_system.h"
#include "imaging/bmp.h"
#include "settings/config.h"
#include "settings/settings.h"

namespace ardwyn {

namespace {

// The support library's module-level state: which library the commands reach.
struct SupportLibraryState {
    ArdwynSupportLibrary builtIn;
    SupportLibrary* replacement = nullptr;
};

SupportLibraryState& supportState() {
    static SupportLibraryState state;
    return state;
}

Platform* currentPlatform() {
    WindowSystem* sys = windowSystem();
    return sys ? &sys->platform() : nullptr;
}

void openPage(std::string_view address) {
    // A page that does not open is not reported.
    if (Platform* platform = currentPlatform()) platform->shellOpen(std::string(address));
}

// The separator the executable's path uses, so files beside it are named alike.
char separatorOf(const std::string& exePath) {
    const std::size_t at = lastPathSeparator(exePath);
    return at == std::string::npos ? '/' : exePath[at];
}

// "20240131-235959" of a calendar time (UTC).
std::string timeStamp(std::int64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm parts{};
#if defined(_WIN32)
    gmtime_s(&parts, &t);
#else
    gmtime_r(&t, &parts);
#endif
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

// The settings in the file's own layout, so a report shows what the user chose.
// Sections in the order a first save creates them, each with its keys.
void writeSettingsSection(std::ostream& out, const Settings& s) {
    std::vector<std::string_view> sections;
    for (const SettingField& field : settingFields()) {
        if (std::find(sections.begin(), sections.end(), field.section) == sections.end()) {
            sections.push_back(field.section);
        }
    }
    for (std::string_view section : sections) {
        out << '[' << section << "]\n";
        for (const SettingField& field : settingFields()) {
            if (field.section == section) out << field.key << '=' << storedText(s, field) << '\n';
        }
    }
}

// The game window's pixels as the screen shows them; empty when it is gone.
Image captureWindow(const Platform& platform, WindowId window) {
    if (window == kNoWindow || !platform.isWindow(window)) return {};
    const WindowRect outer = platform.windowRect(window);
    if (outer.width() <= 0 || outer.height() <= 0) return {};
    return platform.captureScreen({outer.left, outer.top, outer.right - 1, outer.bottom - 1});
}

// A base name not yet taken by either file of a report.
std::string freeBaseName(const std::string& folder, const std::string& stamp) {
    std::error_code ignored;
    for (int n = 1; n < 1000; ++n) {
        std::string base = folder;
        base.append("BugReport-").append(stamp);
        if (n > 1) base.append("-").append(std::to_string(n));
        if (!std::filesystem::exists(base + ".txt", ignored) &&
            !std::filesystem::exists(base + ".bmp", ignored))
            return base;
    }
    return {};
}

}  // namespace

// --- The built-in library ---------------------------------------------------------

bool ArdwynSupportLibrary::RequestAFeature() {
    openPage(project_links::kFeatureRequestPage);
    return true;
}

bool ArdwynSupportLibrary::Forum() {
    openPage(project_links::kForumPage);
    return true;
}

bool ArdwynSupportLibrary::HelpFile() {
    if (Platform* platform = currentPlatform())
        platform->shellOpen(helpPagePath(platform->executablePath()));
    return true;
}

bool ArdwynSupportLibrary::BugReport(std::string_view text, WindowId gameWindow) {
    if (windowSystem() == nullptr) return true;
    CWinApp* app = AfxGetApp();
    CBugReportDlg dialog(text, gameWindow, app ? app->m_pMainWnd : nullptr);
    dialog.DoModal();
    return true;
}

SupportLibrary* findSupportLibrary() {
    SupportLibraryState& state = supportState();
    return state.replacement ? state.replacement : &state.builtIn;
}

void setSupportLibrary(SupportLibrary* library) {
    supportState().replacement = library;
}

// --- Files --------------------------------------------------------------------------

std::string executableFolder(const std::string& exePath) {
    const std::size_t at = lastPathSeparator(exePath);
    return at == std::string::npos ? std::string() : exePath.substr(0, at + 1);
}

std::string helpPagePath(const std::string& exePath) {
    return executableFolder(exePath) + std::string(kHelpFolder) + separatorOf(exePath) +
           std::string(kHelpPage);
}

BugReportFiles saveBugReport(Platform& platform, const BugReportContent& content) {
    BugReportFiles files;
    const std::string base = freeBaseName(executableFolder(platform.executablePath()),
                                          timeStamp(platform.calendarSeconds()));
    if (base.empty()) return files;

    const Image capture = captureWindow(platform, content.gameWindow);
    std::string captureNote = "none (no game window known)";
    if (!capture.empty()) {
        if (writeBmp(base + ".bmp", capture)) {
            files.capturePath = base + ".bmp";
            captureNote = files.capturePath + " (" + std::to_string(capture.width()) + " x " +
                          std::to_string(capture.height()) + ")";
        } else {
            captureNote = "could not be saved";
        }
    } else if (content.gameWindow != kNoWindow) {
        captureNote = "none (the game window has closed)";
    }

    std::ostringstream text;
    text << "Ardwyn bug report\n"
         << "Version: 1.1\n"
         << "Saved (UTC): " << timeStamp(platform.calendarSeconds()) << '\n'
         << "Asked from: " << content.source << '\n'
         << "Game window capture: " << captureNote << "\n\n"
         << "What went wrong:\n"
         << content.description << "\n\n"
         << "Settings:\n";
    // The file beside the executable, not this module's values: the library
    // may be a module of its own whose values were never loaded, and the file
    // is what the user chose (the Options dialog's OK stores it).
    writeSettingsSection(text, readSettings(CConfig(platform.executablePath())));

    const std::string textPath = base + ".txt";
    std::ofstream out(textPath, std::ios::binary | std::ios::trunc);
    out << text.str();
    out.close();
    if (!out) {
        // Half a report helps nobody: take the picture away as well.
        std::error_code ignored;
        std::filesystem::remove(textPath, ignored);
        if (!files.capturePath.empty()) std::filesystem::remove(files.capturePath, ignored);
        return {};
    }
    files.textPath = textPath;
    return files;
}

}  // namespace ardwyn
