// A drop-down list: its items and selection, and the selected item shown in
// a white field.

#include "framework/headless/headless_control.h"

#include <algorithm>

namespace ardwyn {

namespace {

class ComboBox : public HeadlessWindowSystem::Control {
  public:
    std::optional<LResult> message(HeadlessWindowSystem& system, HeadlessWindowSystem::Window& w,
                                   std::uint32_t message, WParam wp, LParam lp) const override {
        switch (message) {
            case msg::kCbAddString:
                if (lp == 0) return kCbErr;
                w.items.emplace_back(reinterpret_cast<const char*>(lp));
                return static_cast<LResult>(w.items.size() - 1);
            case msg::kCbGetCount:
                return static_cast<LResult>(w.items.size());
            case msg::kCbGetCurSel:
                return w.curSel;
            case msg::kCbGetLbTextLen: {
                const auto i = static_cast<std::size_t>(wp);
                return i < w.items.size() ? static_cast<LResult>(w.items[i].size()) : kCbErr;
            }
            case msg::kCbGetLbText: {
                const auto i = static_cast<std::size_t>(wp);
                if (i >= w.items.size() || lp == 0) return kCbErr;
                const std::string& item = w.items[i];
                char* out = reinterpret_cast<char*>(lp);
                std::copy(item.begin(), item.end(), out);
                out[item.size()] = '\0';
                return static_cast<LResult>(item.size());
            }
            case msg::kCbResetContent:
                w.items.clear();
                w.curSel = -1;
                return 0;
            case msg::kCbSetCurSel: {
                const auto index = static_cast<std::intptr_t>(wp);
                const bool valid = index >= 0 && index < static_cast<std::intptr_t>(w.items.size());
                w.curSel = valid ? static_cast<int>(index) : -1;
                system.invalidate(w.id, nullptr, true);
                return valid ? w.curSel : kCbErr;
            }
            default:
                return std::nullopt;
        }
    }

    void paint(const HeadlessWindowSystem::Window& w, CDC& dc,
               const WindowRect& client) const override {
        const WindowRect& c = client;
        plain_look::field(dc, c);
        const std::string shown = w.curSel >= 0 && w.curSel < static_cast<int>(w.items.size())
                                      ? w.items[static_cast<std::size_t>(w.curSel)]
                                      : std::string();
        dc.DrawText(shown, {c.left + 3, c.top, c.right - 3, std::min(c.bottom, 21)},
                    text_format::kSingleLine | text_format::kVCenter);
    }
};

}  // namespace

const HeadlessWindowSystem::Control& comboBoxControl() {
    static const ComboBox unit;
    return unit;
}

}  // namespace ardwyn
