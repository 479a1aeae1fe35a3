#include "app/about_dialog.h"

#include <string>

#include "resources/ui/resource_ids.h"

namespace ardwyn {

namespace {

namespace id = ui::ids;

constexpr Colour kLinkColour = Colour::fromRgb(0, 0, 255);
// The notices' small, light font.
constexpr int kNoticeFontHeight = 11;
constexpr int kNoticeFontWidth = 5;
constexpr int kNoticeFontWeight = 200;

// Window convention: right and bottom lie outside.
bool inside(const WindowRect& area, Point p) {
    return p.x >= area.left && p.x < area.right && p.y >= area.top && p.y < area.bottom;
}

}  // namespace

CAboutDlg::CAboutDlg(CWnd* parent) : CDialog(id::kAboutDialog, parent) {}

CAboutDlg::~CAboutDlg() = default;

WindowRect CAboutDlg::websiteArea() {
    return areaOf(id::kAboutWebsiteArea);
}

WindowRect CAboutDlg::contactArea() {
    return areaOf(id::kAboutContactArea);
}

WindowRect CAboutDlg::areaOf(int controlId) {
    CWnd* item = GetSafeHwnd() != kNoWindow ? GetDlgItem(controlId) : nullptr;
    if (item == nullptr) return {};
    WindowRect area = item->GetWindowRect();
    ScreenToClient(area);
    return area;
}

void CAboutDlg::OnPaint() {
    {
        CPaintDC dc(this);
        dc.SetBkMode(BkMode::Transparent);
        dc.SetTextColor(kLinkColour);
        const unsigned format = text_format::kCenter | text_format::kSingleLine;
        dc.DrawText(project_links::kWebsiteText, websiteArea(), format);
        dc.DrawText(project_links::kSupportEmail, contactArea(), format);
    }
    if (!noticeFont_.isCreated()) {
        noticeFont_.CreateFont(kNoticeFontHeight, kNoticeFontWidth, 0, 0, kNoticeFontWeight, false,
                               false, false, font_consts::kDefaultCharset, 0, 0, 0, 0, "");
    }
    for (const auto& [control, text] : {std::pair{id::kAboutNotice1, kAboutLegalNotice},
                                        std::pair{id::kAboutNotice2, kAboutTrademarkNotice}}) {
        CWnd* item = GetDlgItem(control);
        if (item == nullptr) continue;
        item->SetFont(&noticeFont_);
        // Setting an unchanged text would repaint the notice for nothing.
        if (item->GetWindowText() != text) item->SetWindowText(text);
    }
}

void CAboutDlg::OnMouseMove(WParam flags, Point p) {
    CDialog::OnMouseMove(flags, p);
    if (!inside(websiteArea(), p) && !inside(contactArea(), p)) return;
    WindowSystem* sys = system();
    if (sys == nullptr) return;
    const CursorId hand = sys->systemHandCursor();
    if (hand != kNoCursor) sys->setCursor(hand);
}

void CAboutDlg::OnLButtonDown(WParam flags, Point p) {
    CDialog::OnLButtonDown(flags, p);
    if (inside(websiteArea(), p)) {
        open(project_links::kHomePage);
    } else if (inside(contactArea(), p)) {
        open(project_links::kSupportPage);
    }
}

void CAboutDlg::open(std::string_view address) {
    // A page that does not open is not reported.
    if (WindowSystem* sys = system()) sys->platform().shellOpen(std::string(address));
}

}  // namespace ardwyn
