#include "framework/shell.h"

namespace ardwyn {

bool ShellNotifyIcon(NotifyAction action, const NotifyIconData& data) {
    WindowSystem* system = windowSystem();
    return system != nullptr && system->notifyIcon(action, data);
}

CFileDialog::CFileDialog(bool open, std::string_view defaultExt, std::string_view fileName,
                         std::uint32_t flags, std::string_view filter, CWnd* parent) {
    request_.open = open;
    request_.defaultExt = std::string(defaultExt);
    request_.fileName = std::string(fileName);
    request_.flags = flags;
    request_.filter = std::string(filter);
    request_.owner = parent ? parent->GetSafeHwnd() : kNoWindow;
}

std::intptr_t CFileDialog::DoModal() {
    WindowSystem* system = windowSystem();
    if (system == nullptr) return IDCANCEL;
    const std::optional<std::string> chosen = system->fileDialog(request_);
    if (!chosen) return IDCANCEL;
    path_ = *chosen;
    return IDOK;
}

}  // namespace ardwyn
