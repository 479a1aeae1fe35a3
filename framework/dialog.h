#pragma once
// CDialog: a dialog built from a template of resources/ui, or from one built
// in memory, run modally (DoModal) until EndDialog, with data exchange
// between its controls and member values (DoDataExchange with the DDX_
// functions, run by UpdateData). A dialog opens wholly inside the work area
// of the monitor it opens on, whichever backend placed it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/wnd.h"
#include "resources/ui/dialog_template.h"

namespace ardwyn {

class CDialog;

class CDataExchange {
  public:
    CDataExchange(CDialog* dialog, bool saveAndValidate)
        : m_pDlgWnd(dialog), m_bSaveAndValidate(saveAndValidate) {}
    CDialog* m_pDlgWnd;
    bool m_bSaveAndValidate;  // true: controls to values; false: values to controls
};

class CDialog : public CWnd {
  public:
    explicit CDialog(int templateId, CWnd* parent = nullptr);
    // A dialog whose template is built in memory rather than taken from the
    // program's resources (a window of a library, say). The dialog keeps its
    // own copy.
    explicit CDialog(ui::DialogTemplate inMemoryTemplate, CWnd* parent = nullptr);
    ~CDialog() override;

    // Creates the dialog, runs it until EndDialog and destroys it; returns
    // the result given to EndDialog (IDOK, IDCANCEL...) or -1 when the
    // dialog could not be created.
    virtual std::intptr_t DoModal();
    // Creates the dialog without a modal loop (shown when `show`); the window
    // lives until the object is destroyed.
    bool Create(CWnd* parent = nullptr, bool show = true);
    void EndDialog(int result);
    // Runs DoDataExchange: true = controls to values.
    bool UpdateData(bool saveAndValidate = true);

    // The resource template's id; 0 for a template built in memory.
    [[nodiscard]] int templateId() const { return templateId_; }
    [[nodiscard]] bool isModal() const { return modal_; }
    // The result given to EndDialog by a dialog that is not modal.
    [[nodiscard]] int result() const { return result_; }

    // --- Control helpers ---------------------------------------------------------
    void CheckDlgButton(int controlId, int check);
    [[nodiscard]] int IsDlgButtonChecked(int controlId);
    // Checks `checkId` and clears every other radio button from first to last.
    void CheckRadioButton(int firstId, int lastId, int checkId);
    // The checked radio button between first and last, 0 for none.
    [[nodiscard]] int GetCheckedRadioButton(int firstId, int lastId);
    void SetDlgItemText(int controlId, std::string_view text);
    [[nodiscard]] std::string GetDlgItemText(int controlId);

  protected:
    // The base version moves the values into the controls; returns true to
    // let the framework give the focus to the first tab-stop control.
    virtual bool OnInitDialog();
    virtual void OnOK();      // UpdateData(true), then EndDialog(IDOK)
    virtual void OnCancel();  // EndDialog(IDCANCEL)
    virtual void DoDataExchange(CDataExchange* dx);

    LResult WindowProc(std::uint32_t message, WParam w, LParam l) override;
    bool OnCommand(int id, int code, WindowId control) override;

  private:
    [[nodiscard]] const ui::DialogTemplate* dialogTemplate() const;
    // Creates the window from the template; kNoWindow when that fails.
    WindowId createWindow();

    int templateId_;
    std::optional<ui::DialogTemplate> inMemoryTemplate_;
    CWnd* parent_;
    bool modal_ = false;
    bool created_ = false;
    int result_ = 0;
};

// Data exchange. Loading moves the value into the control, saving the
// reverse. Every function leaves the value alone when the control is missing.
// Binds the control to the object (subclassing it) the first time.
void DDX_Control(CDataExchange* dx, int controlId, CWnd& control);
// A check box: 0 or 1.
void DDX_Check(CDataExchange* dx, int controlId, int& value);
// A group of radio buttons starting at `firstId`: the index of the checked
// one, -1 for none.
void DDX_Radio(CDataExchange* dx, int firstId, int& value);
// A drop-down list's selected index, -1 for none.
void DDX_CBIndex(CDataExchange* dx, int controlId, int& index);
void DDX_Text(CDataExchange* dx, int controlId, std::string& value);
// A trackbar's position.
void DDX_Slider(CDataExchange* dx, int controlId, int& value);

}  // namespace ardwyn
