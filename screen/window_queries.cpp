#include "screen/window_queries.h"

#include <array>
#include <cstdint>
#include <limits>

namespace ardwyn {

namespace {

// Tested in this order; the first hit decides.
constexpr std::array<std::string_view, 40> kSkippedClasses = {
    "ThumbnailClass",
    "Button",
    "Shell_TrayWnd",
    "Progman",
    "SysListView32",
    "SHELLDLL_DefView",
    "SysHeader",
    "CabinetWClass",
    "Desktop User Picture",
    "DV2ControlHost",
    "SideBar",
    "tooltips_class",
    "WorkerW",
    "Internet Explorer_Hidden",
    "ComboLBox",
    "ThumbnailStackClass",
    "#32770",
    "libBRDlg",
    "TCallMonitorForm",
    "HwndWrapper",
    "WindowsForms",
    "ACMON",
    "YahooTanduMain",
    "ROCKETDOCK",
    "wndclass NumLock OSD",
    "BasicWindow",
    "TStarForm",
    "RfFloatingBar",
    "TForm1",
    "Afx:0000000000400000:0",
    "CompatWindowDesktop",
    "StartMenuSearchPane",
    "MagnifierWindow",
    "SymHTMLDialog",
    "Windows.UI.Core.CoreWindow",
    "PokkiSimpleAppClass",
    "OSKMainClass",
    "CisMainWizard",
    "OtakuSoftware",
    "Qt5QWindow",
};

constexpr std::string_view kSkippedTitle = "Microsoft Store";

constexpr std::int32_t kMinCandidateWidth = 450;   // must be exceeded
constexpr std::int32_t kMinCandidateHeight = 400;  // must be exceeded

// Parent chains are short; a chain longer than this can only be a loop.
constexpr int kMaxAncestorSteps = 4096;

bool contains(std::string_view haystack, std::string_view needle) {
    return haystack.find(needle) != std::string_view::npos;
}

char foldAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Window rectangles and points come from outside; a sum that does not fit
// stays at the edge of the range instead of wrapping.
std::int32_t saturatingAdd(std::int32_t a, std::int32_t b) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    if (sum > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (sum < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(sum);
}

// Edge differences without the overflow a hostile rectangle could cause.
std::int64_t outerWidth64(const WindowRect& r) {
    return static_cast<std::int64_t>(r.right) - r.left;
}
std::int64_t outerHeight64(const WindowRect& r) {
    return static_cast<std::int64_t>(r.bottom) - r.top;
}

std::string folded(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = foldAscii(c);
    return out;
}

bool satisfiesLists(std::string_view name, const std::vector<std::string>& allOf,
                    const std::vector<std::string>& noneOf, bool caseSensitive) {
    const std::string haystack = caseSensitive ? std::string(name) : folded(name);
    auto has = [&](const std::string& needle) {
        return contains(haystack, caseSensitive ? needle : folded(needle));
    };
    for (const std::string& needle : allOf) {
        if (!has(needle)) return false;
    }
    for (const std::string& needle : noneOf) {
        if (has(needle)) return false;
    }
    return true;
}

enum class NameKind { Class, Text };

WindowId findDescendant(const Platform& platform, WindowId window, NameKind kind,
                        const std::vector<std::string>& allOf,
                        const std::vector<std::string>& noneOf, bool caseSensitive) {
    if (window == kNoWindow) return kNoWindow;
    for (WindowId child : platform.descendants(window)) {
        const std::string name = kind == NameKind::Class
                                     ? platform.className(child, kDescendantNameChars)
                                     : platform.windowText(child, kDescendantNameChars);
        if (satisfiesLists(name, allOf, noneOf, caseSensitive)) return child;
    }
    return kNoWindow;
}

}  // namespace

bool isSkippedWindowClass(std::string_view className, std::string_view title) {
    for (std::string_view skipped : kSkippedClasses) {
        if (contains(className, skipped)) return true;
    }
    return contains(title, kSkippedTitle);
}

std::vector<WindowId> candidateWindows(const Platform& platform) {
    std::vector<WindowId> candidates;
    for (WindowId window : platform.topLevelWindows()) {
        if (!platform.isVisible(window)) continue;
        if (platform.isMinimised(window)) continue;
        const std::string title = platform.windowText(window, kCandidateTitleChars);
        if (title.empty()) continue;
        if (isSkippedWindowClass(platform.className(window, kCandidateClassChars), title)) {
            continue;
        }
        const WindowRect r = platform.windowRect(window);
        if (outerWidth64(r) > kMinCandidateWidth && outerHeight64(r) > kMinCandidateHeight) {
            candidates.push_back(window);
        }
    }
    return candidates;
}

WindowId findDescendantByClass(const Platform& platform, WindowId window,
                               const std::vector<std::string>& allOf,
                               const std::vector<std::string>& noneOf, bool caseSensitive) {
    return findDescendant(platform, window, NameKind::Class, allOf, noneOf, caseSensitive);
}

WindowId findDescendantByText(const Platform& platform, WindowId window,
                              const std::vector<std::string>& allOf,
                              const std::vector<std::string>& noneOf, bool caseSensitive) {
    return findDescendant(platform, window, NameKind::Text, allOf, noneOf, caseSensitive);
}

Point windowToScreen(const Platform& platform, WindowId window, Point windowPoint) {
    const WindowRect r = platform.windowRect(window);
    return {saturatingAdd(r.left, windowPoint.x), saturatingAdd(r.top, windowPoint.y)};
}

WindowId topLevelAncestor(const Platform& platform, WindowId window) {
    if (window == kNoWindow) return kNoWindow;
    const WindowId desktop = platform.desktopWindow();
    WindowId current = window;
    for (int step = 0; step < kMaxAncestorSteps; ++step) {
        const WindowId up = platform.parentOrOwner(current);
        if (up == kNoWindow || up == desktop) return current;
        current = up;
    }
    return kNoWindow;
}

bool isInsideWindow(const Platform& platform, WindowId window, Point windowPoint) {
    const WindowRect r = platform.windowRect(window);
    return windowPoint.x >= 0 && windowPoint.x <= outerWidth64(r) && windowPoint.y >= 0 &&
           windowPoint.y <= outerHeight64(r);
}

}  // namespace ardwyn
