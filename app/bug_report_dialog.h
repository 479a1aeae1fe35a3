#pragma once
// CBugReportDlg: the support library's bug-report window (class "libBRDlg",
// title "Send Bug Report"). The user writes what went wrong; "Save report"
// saves it with the settings and a capture of the game window to files
// beside the executable. Nothing is sent anywhere.
//
// The window is not one of the program's own dialog resources: it belongs to
// the support library, so it is built from a template made in memory, with
// its own window class.

#include <string>
#include <string_view>

#include "app/support_library.h"
#include "framework/dialog.h"
#include "resources/ui/dialog_template.h"

namespace ardwyn {

namespace bug_report_ids {
inline constexpr int kDescription = 1001;  // multi-line edit box
inline constexpr int kInfo = 1002;         // the explanation above it
}  // namespace bug_report_ids

// The window's template (class "libBRDlg", caption "Send Bug Report").
[[nodiscard]] const ui::DialogTemplate& bugReportTemplate();

class CBugReportDlg : public CDialog {
  public:
    CBugReportDlg(std::string_view source, WindowId gameWindow, CWnd* parent = nullptr);
    ~CBugReportDlg() override;

    // What the last "Save report" wrote (empty paths before, or when it failed).
    [[nodiscard]] const BugReportFiles& savedFiles() const { return saved_; }

  protected:
    bool OnInitDialog() override;
    // Saves the report and ends with IDOK; keeps the window open when it could not.
    void OnOK() override;

  private:
    std::string source_;
    WindowId gameWindow_;
    BugReportFiles saved_;
};

}  // namespace ardwyn
