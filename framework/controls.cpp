#include "framework/controls.h"

#include <algorithm>
#include <string>

namespace ardwyn {

int CButton::GetCheck() const {
    return static_cast<int>(SendMessage(msg::kBmGetCheck));
}
void CButton::SetCheck(int check) {
    SendMessage(msg::kBmSetCheck, static_cast<WParam>(check));
}
int CButton::GetState() const {
    return static_cast<int>(SendMessage(msg::kBmGetState));
}
void CButton::SetState(bool pushed) {
    SendMessage(msg::kBmSetState, pushed ? 1 : 0);
}
std::uint32_t CButton::GetButtonStyle() const {
    return GetStyle() & 0xFFFFu;
}

void CButton::SetButtonStyle(std::uint32_t style, bool redraw) {
    SendMessage(msg::kBmSetStyle, style, redraw ? 1 : 0);
}

void CButton::SetIcon(int iconId) {
    SendMessage(msg::kBmSetImage, 1, iconId);
}

void CButton::DrawItem(const DrawItemInfo&) {}

bool CButton::OnChildNotify(std::uint32_t message, WParam, LParam l, LResult* result) {
    if (message != msg::kDrawItem || l == 0) return false;
    DrawItem(*reinterpret_cast<const DrawItemInfo*>(l));
    if (result) *result = 1;
    return true;
}

int CComboBox::AddString(std::string_view text) {
    const std::string copy(text);
    return static_cast<int>(
        SendMessage(msg::kCbAddString, 0, reinterpret_cast<LParam>(copy.c_str())));
}

void CComboBox::ResetContent() {
    SendMessage(msg::kCbResetContent);
}
int CComboBox::GetCount() const {
    return static_cast<int>(SendMessage(msg::kCbGetCount));
}
int CComboBox::GetCurSel() const {
    return static_cast<int>(SendMessage(msg::kCbGetCurSel));
}

int CComboBox::SetCurSel(int index) {
    return static_cast<int>(SendMessage(msg::kCbSetCurSel, static_cast<WParam>(index)));
}

std::string CComboBox::GetLBText(int index) const {
    const LResult length = SendMessage(msg::kCbGetLbTextLen, static_cast<WParam>(index));
    if (length < 0) return {};
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    const LResult copied = SendMessage(msg::kCbGetLbText, static_cast<WParam>(index),
                                       reinterpret_cast<LParam>(text.data()));
    text.resize(copied < 0 ? 0 : std::min(static_cast<std::size_t>(copied), text.size() - 1));
    return text;
}

void CSliderCtrl::SetRange(int minimum, int maximum, bool redraw) {
    SendMessage(msg::kTbmSetRange, redraw ? 1 : 0, makeLParam(minimum, maximum));
}
int CSliderCtrl::GetRangeMin() const {
    return static_cast<int>(SendMessage(msg::kTbmGetRangeMin));
}
int CSliderCtrl::GetRangeMax() const {
    return static_cast<int>(SendMessage(msg::kTbmGetRangeMax));
}
void CSliderCtrl::SetTicFreq(int frequency) {
    SendMessage(msg::kTbmSetTicFreq, static_cast<WParam>(frequency));
}
int CSliderCtrl::GetTicFreq() const {
    return static_cast<int>(SendMessage(msg::kTbmGetTicFreq));
}
void CSliderCtrl::SetPos(int position) {
    SendMessage(msg::kTbmSetPos, 1, position);
}
int CSliderCtrl::GetPos() const {
    return static_cast<int>(SendMessage(msg::kTbmGetPos));
}

}  // namespace ardwyn
