#include "framework/dialog.h"

#include <utility>

#include "framework/controls.h"
#include "framework/framework_state.h"
#include "resources/ui/dialog_template.h"

namespace ardwyn {

namespace {

bool isRadio(std::uint32_t style) {
    return (style & ui::styles::kBsTypeMask) == ui::styles::kBsAutoRadioButton;
}

// The radio buttons of the group that starts at `first`, in tab order.
std::vector<WindowId> radioGroup(WindowSystem& system, WindowId dialog, WindowId first) {
    std::vector<WindowId> group;
    const std::vector<WindowId> children = system.children(dialog);
    bool inGroup = false;
    for (const WindowId child : children) {
        if (child == first) {
            inGroup = true;
        } else if (inGroup && (system.style(child) & ui::styles::kGroup) != 0) {
            break;
        }
        if (inGroup && system.className(child) == ui::control_class::kButton &&
            isRadio(system.style(child))) {
            group.push_back(child);
        }
    }
    return group;
}

}  // namespace

CDialog::CDialog(int templateId, CWnd* parent) : templateId_(templateId), parent_(parent) {}

CDialog::CDialog(ui::DialogTemplate inMemoryTemplate, CWnd* parent)
    : templateId_(0), inMemoryTemplate_(std::move(inMemoryTemplate)), parent_(parent) {}

CDialog::~CDialog() {
    if (created_ && system() && GetSafeHwnd() != kNoWindow) system()->destroyWindow(GetSafeHwnd());
}

const ui::DialogTemplate* CDialog::dialogTemplate() const {
    return inMemoryTemplate_ ? &*inMemoryTemplate_ : ui::findDialogTemplate(templateId_);
}

WindowId CDialog::createWindow() {
    const ui::DialogTemplate* dialog = dialogTemplate();
    WindowSystem* sys = system();
    if (dialog == nullptr || sys == nullptr || GetSafeHwnd() != kNoWindow) return kNoWindow;
    // The window's first messages, up to kInitDialog, arrive before creation
    // returns: they find this object through `creating`.
    FrameworkState& state = frameworkState();
    CWnd* const outer = state.creating;
    state.creating = this;
    const WindowId window =
        sys->createDialog(*dialog, parent_ ? parent_->GetSafeHwnd() : kNoWindow);
    state.creating = outer;
    if (window != kNoWindow && GetSafeHwnd() == kNoWindow) Attach(window);
    if (window != kNoWindow && sys->parent(window) == kNoWindow) {
        // Wherever the system put it (an owner near the screen's edge, say),
        // the user sees all of it: it lies inside the work area of its monitor.
        const WindowRect placed = sys->windowRect(window);
        const WindowRect inside = placed.movedInside(sys->platform().workArea(placed));
        if (inside != placed) sys->moveWindow(window, inside, true);
    }
    return window;
}

std::intptr_t CDialog::DoModal() {
    if (system() == nullptr || GetSafeHwnd() != kNoWindow) return -1;
    modal_ = true;
    const WindowId window = createWindow();
    if (window == kNoWindow) {
        modal_ = false;
        return -1;
    }
    const int result = system()->runModalLoop(window);
    system()->destroyWindow(window);
    Detach();
    modal_ = false;
    return result;
}

bool CDialog::Create(CWnd* parent, bool show) {
    if (GetSafeHwnd() != kNoWindow) return false;
    if (parent) parent_ = parent;
    if (createWindow() == kNoWindow) return false;
    created_ = true;
    if (show) ShowWindow(ShowCommand::Show);
    return true;
}

void CDialog::EndDialog(int result) {
    result_ = result;
    if (!system() || GetSafeHwnd() == kNoWindow) return;
    if (modal_) {
        system()->endModalLoop(GetSafeHwnd(), result);
    } else {
        ShowWindow(ShowCommand::Hide);
    }
}

bool CDialog::UpdateData(bool saveAndValidate) {
    if (GetSafeHwnd() == kNoWindow) return false;
    CDataExchange dx(this, saveAndValidate);
    DoDataExchange(&dx);
    return true;
}

bool CDialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

void CDialog::OnOK() {
    if (!UpdateData(true)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

void CDialog::DoDataExchange(CDataExchange*) {}

LResult CDialog::WindowProc(std::uint32_t message, WParam w, LParam l) {
    if (message == msg::kInitDialog) return OnInitDialog() ? 1 : 0;
    return CWnd::WindowProc(message, w, l);
}

bool CDialog::OnCommand(int id, int code, WindowId) {
    if (code != kBnClicked) return false;
    if (id == IDOK) {
        OnOK();
        return true;
    }
    if (id == IDCANCEL) {
        OnCancel();
        return true;
    }
    return false;
}

void CDialog::CheckDlgButton(int controlId, int check) {
    if (CButton* b = GetDlgItemAs<CButton>(controlId)) b->SetCheck(check);
}

int CDialog::IsDlgButtonChecked(int controlId) {
    CButton* b = GetDlgItemAs<CButton>(controlId);
    return b ? b->GetCheck() : 0;
}

void CDialog::CheckRadioButton(int firstId, int lastId, int checkId) {
    for (int id = firstId; id <= lastId; ++id) {
        if (system() && system()->dialogItem(GetSafeHwnd(), id) != kNoWindow)
            CheckDlgButton(id, id == checkId ? kBstChecked : kBstUnchecked);
    }
}

int CDialog::GetCheckedRadioButton(int firstId, int lastId) {
    for (int id = firstId; id <= lastId; ++id) {
        if (system() && system()->dialogItem(GetSafeHwnd(), id) != kNoWindow &&
            IsDlgButtonChecked(id) == kBstChecked)
            return id;
    }
    return 0;
}

void CDialog::SetDlgItemText(int controlId, std::string_view text) {
    if (CWnd* item = GetDlgItem(controlId)) item->SetWindowText(text);
}

std::string CDialog::GetDlgItemText(int controlId) {
    CWnd* item = GetDlgItem(controlId);
    return item ? item->GetWindowText() : std::string();
}

// --- Data exchange ------------------------------------------------------------

void DDX_Control(CDataExchange* dx, int controlId, CWnd& control) {
    if (dx == nullptr || dx->m_pDlgWnd == nullptr || control.GetSafeHwnd() != kNoWindow) return;
    control.SubclassDlgItem(controlId, dx->m_pDlgWnd);
}

void DDX_Check(CDataExchange* dx, int controlId, int& value) {
    if (dx == nullptr || dx->m_pDlgWnd == nullptr) return;
    CButton* b = dx->m_pDlgWnd->GetDlgItemAs<CButton>(controlId);
    if (b == nullptr) return;
    if (dx->m_bSaveAndValidate) {
        value = b->GetCheck();
    } else {
        b->SetCheck(value != 0 ? kBstChecked : kBstUnchecked);
    }
}

void DDX_Radio(CDataExchange* dx, int firstId, int& value) {
    WindowSystem* sys = windowSystem();
    if (dx == nullptr || dx->m_pDlgWnd == nullptr || sys == nullptr) return;
    const WindowId dialog = dx->m_pDlgWnd->GetSafeHwnd();
    const WindowId first = sys->dialogItem(dialog, firstId);
    if (first == kNoWindow) return;
    const std::vector<WindowId> group = radioGroup(*sys, dialog, first);
    if (dx->m_bSaveAndValidate) {
        value = -1;
        for (std::size_t i = 0; i < group.size(); ++i) {
            if (sys->sendMessage(group[i], msg::kBmGetCheck, 0, 0) == kBstChecked) {
                value = static_cast<int>(i);
                break;
            }
        }
    } else {
        for (std::size_t i = 0; i < group.size(); ++i) {
            const bool on = static_cast<int>(i) == value;
            sys->sendMessage(group[i], msg::kBmSetCheck, on ? kBstChecked : kBstUnchecked, 0);
        }
    }
}

void DDX_CBIndex(CDataExchange* dx, int controlId, int& index) {
    if (dx == nullptr || dx->m_pDlgWnd == nullptr) return;
    CComboBox* c = dx->m_pDlgWnd->GetDlgItemAs<CComboBox>(controlId);
    if (c == nullptr) return;
    if (dx->m_bSaveAndValidate) {
        index = c->GetCurSel();
    } else {
        c->SetCurSel(index);
    }
}

void DDX_Text(CDataExchange* dx, int controlId, std::string& value) {
    if (dx == nullptr || dx->m_pDlgWnd == nullptr) return;
    CWnd* item = dx->m_pDlgWnd->GetDlgItem(controlId);
    if (item == nullptr) return;
    if (dx->m_bSaveAndValidate) {
        value = item->GetWindowText();
    } else {
        item->SetWindowText(value);
    }
}

void DDX_Slider(CDataExchange* dx, int controlId, int& value) {
    if (dx == nullptr || dx->m_pDlgWnd == nullptr) return;
    CSliderCtrl* s = dx->m_pDlgWnd->GetDlgItemAs<CSliderCtrl>(controlId);
    if (s == nullptr) return;
    if (dx->m_bSaveAndValidate) {
        value = s->GetPos();
    } else {
        s->SetPos(value);
    }
}

}  // namespace ardwyn
