#pragma once
// The support library: the few services the Options and Help menus hand
// over to (request a feature, the project's website, the instructions, a
// bug report). One small interface, one built-in implementation; on Windows
// it may later live in a library of its own, loaded when a command needs it.
// Nothing here ever sends anything anywhere: pages open in the user's
// browser and a bug report is saved to a file beside the executable.

#include <string>
#include <string_view>

#include "base/window_id.h"
#include "platform/platform.h"

namespace ardwyn {

// The bug-report window, as the supervisor recognises it among top-level windows.
inline constexpr std::string_view kBugReportWindowClass = "libBRDlg";
inline constexpr std::string_view kBugReportWindowTitle = "Send Bug Report";
// The help page, shipped in this folder beside the executable.
inline constexpr std::string_view kHelpFolder = "help";
inline constexpr std::string_view kHelpPage = "index.html";
// The status line's word when the library could not take a command (short
// enough for the status line's first field).
inline constexpr std::string_view kSupportLibraryMissingText = "Register.dll unavailable";

class SupportLibrary {
  public:
    virtual ~SupportLibrary() = default;

    // Each returns false when the library could not take the call (on
    // Windows: Register.dll is missing or lacks the function), having shown
    // nothing; the caller tells the user.
    virtual bool RequestAFeature() = 0;
    virtual bool Forum() = 0;
    virtual bool HelpFile() = 0;
    // `text` says where the report was asked for ("hlpmenu"); `gameWindow` is
    // the game window to capture into the report, kNoWindow when none is known.
    // Returns when the user has closed the bug-report window.
    virtual bool BugReport(std::string_view text, WindowId gameWindow) = 0;
};

// The built-in library: opens pages through the platform's "open" verb and
// shows the bug-report window through the dialog framework.
class ArdwynSupportLibrary : public SupportLibrary {
  public:
    bool RequestAFeature() override;
    bool Forum() override;
    bool HelpFile() override;
    bool BugReport(std::string_view text, WindowId gameWindow) override;
};

// The library, looked up when a command needs it; null when none is available
// (the command then does nothing).
[[nodiscard]] SupportLibrary* findSupportLibrary();
// Replaces the library for tests; null goes back to the built-in one.
void setSupportLibrary(SupportLibrary* library);

// --- Pieces of the built-in library, for its window and for tests -----------

// Folder of the executable, with its trailing separator ("" when the path has none).
[[nodiscard]] std::string executableFolder(const std::string& exePath);
// The help page beside the executable.
[[nodiscard]] std::string helpPagePath(const std::string& exePath);

// What a saved report holds.
struct BugReportContent {
    std::string source;       // the caller's text ("hlpmenu")
    std::string description;  // what the user wrote
    WindowId gameWindow = kNoWindow;
};

// Where a report is saved: the text file and the capture (".txt", ".bmp")
// beside the executable, named by the calendar time.
struct BugReportFiles {
    std::string textPath;
    std::string capturePath;  // empty when no capture was saved
};

// Writes the report text (source, description, version, every settings value
// as stored in the settings file beside the executable)
// and, when the game window exists, a capture of it as a BMP. Returns the
// paths written; textPath is empty when the report could not be written.
BugReportFiles saveBugReport(Platform& platform, const BugReportContent& content);

}  // namespace ardwyn
