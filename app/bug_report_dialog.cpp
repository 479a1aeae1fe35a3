#include "app/bug_report_dialog.h"

#include "framework/window_system.h"

namespace ardwyn {

namespace {

using namespace ui::styles;

// Edit-box styles of the windowing system that the program's own dialogs never need.
constexpr std::uint32_t kEsMultiline = 0x0004u;
constexpr std::uint32_t kEsAutoVScroll = 0x0040u;
constexpr std::uint32_t kEsWantReturn = 0x1000u;
constexpr std::uint32_t kVScroll = 0x00200000u;

constexpr const char* kInfoText =
    "Please describe what went wrong and what you expected instead. "
    "\"Save report\" saves your text, your settings and a picture of the game window "
    "in files beside Ardwyn; nothing is sent anywhere.";

ui::ControlTemplate control(int id, const char* className, std::uint32_t style,
                            ui::DialogUnitBox units, std::string text = {}) {
    ui::ControlTemplate c;
    c.id = id;
    c.className = className;
    c.style = kChild | kVisible | style;
    c.units = units;
    c.text = std::move(text);
    return c;
}

ui::DialogTemplate makeTemplate() {
    namespace cls = ui::control_class;
    ui::DialogTemplate d;
    d.id = 0;  // not a resource of the program
    d.windowClass = std::string(kBugReportWindowClass);
    d.caption = std::string(kBugReportWindowTitle);
    d.style = kDsModalFrame | kDsSetFont | kPopup | kCaption | kSysMenu;
    d.units = {240, 150};
    d.fontFace = "MS Sans Serif";
    d.controls = {
        control(bug_report_ids::kInfo, cls::kStatic, kSsLeft | kSsNoPrefix, {7, 7, 226, 26},
                kInfoText),
        control(bug_report_ids::kDescription, cls::kEdit,
                kBorder | kTabStop | kVScroll | kEsMultiline | kEsAutoVScroll | kEsWantReturn,
                {7, 36, 226, 86}),
        control(IDOK, cls::kButton, kBsDefPushButton | kTabStop, {121, 129, 54, 14}, "Save report"),
        control(IDCANCEL, cls::kButton, kBsPushButton | kTabStop, {179, 129, 54, 14}, "Cancel"),
    };
    return d;
}

}  // namespace

const ui::DialogTemplate& bugReportTemplate() {
    static const ui::DialogTemplate dialog = makeTemplate();
    return dialog;
}

CBugReportDlg::CBugReportDlg(std::string_view source, WindowId gameWindow, CWnd* parent)
    : CDialog(bugReportTemplate(), parent), source_(source), gameWindow_(gameWindow) {}

CBugReportDlg::~CBugReportDlg() = default;

bool CBugReportDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (CWnd* description = GetDlgItem(bug_report_ids::kDescription)) description->SetFocus();
    // The focus is placed here, not by the framework.
    return false;
}

void CBugReportDlg::OnOK() {
    WindowSystem* sys = system();
    if (sys == nullptr) return;
    BugReportContent content;
    content.source = source_;
    content.description = GetDlgItemText(bug_report_ids::kDescription);
    content.gameWindow = gameWindow_;
    saved_ = saveBugReport(sys->platform(), content);
    // A report that could not be written keeps the window open with the text.
    if (saved_.textPath.empty()) {
        SetDlgItemText(bug_report_ids::kInfo,
                       "The report could not be saved beside Ardwyn (is the folder "
                       "read-only?). Copy your text elsewhere, or press Cancel.");
        return;
    }
    EndDialog(IDOK);
}

}  // namespace ardwyn
