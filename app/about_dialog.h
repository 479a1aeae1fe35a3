#pragma once
// CAboutDlg: the About box (template 100). Two hidden statics (1062, 1063)
// lend their rectangles to the links: the project's web address and its
// support e-mail address, drawn centred in blue; the pointer turns into a
// hand over them and a click opens the page in the default browser.

#include <string_view>

#include "framework/dialog.h"
#include "framework/gdi.h"

namespace ardwyn {

// The project's addresses. Placeholders under the reserved ".example" domain
// until the project has pages of its own; nothing is ever sent to them.
namespace project_links {
inline constexpr std::string_view kWebsiteText = "www.ardwyn.example";
inline constexpr std::string_view kSupportEmail = "support@ardwyn.example";
inline constexpr std::string_view kHomePage = "https://www.ardwyn.example/";
inline constexpr std::string_view kSupportPage = "https://www.ardwyn.example/contact-support.php";
inline constexpr std::string_view kForumPage = "https://www.ardwyn.example/forum/";
inline constexpr std::string_view kFeatureRequestPage =
    "https://www.ardwyn.example/request-a-feature/";
}  // namespace project_links

// The texts of the About box's two notices (controls 1000 and 999).
inline constexpr std::string_view kAboutLegalNotice =
    "Ardwyn is free to use at your own risk. It only looks at your screen and clicks "
    "for you; it never sends anything over the network.";
inline constexpr std::string_view kAboutTrademarkNotice =
    "Ardwyn is an independent project. The names of games and game sites belong to their "
    "owners, who neither made nor endorse this program.";

class CAboutDlg : public CDialog {
  public:
    explicit CAboutDlg(CWnd* parent = nullptr);
    ~CAboutDlg() override;

    // The link areas in client pixels (window convention); empty before the
    // dialog exists.
    [[nodiscard]] WindowRect websiteArea();
    [[nodiscard]] WindowRect contactArea();

  protected:
    void OnPaint() override;
    void OnMouseMove(WParam flags, Point p) override;
    void OnLButtonDown(WParam flags, Point p) override;

  private:
    [[nodiscard]] WindowRect areaOf(int controlId);
    void open(std::string_view address);

    CFont noticeFont_;  // created on the first paint, kept while the box exists
};

}  // namespace ardwyn
