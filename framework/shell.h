#pragma once
// The tray icon and the file-open dialog.

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/wnd.h"

namespace ardwyn {

// Adds, changes or removes a tray icon; false when the system refused.
bool ShellNotifyIcon(NotifyAction action, const NotifyIconData& data);

class CFileDialog {
  public:
    CFileDialog(bool open, std::string_view defaultExt, std::string_view fileName,
                std::uint32_t flags, std::string_view filter, CWnd* parent = nullptr);

    // IDOK when the user chose a file, IDCANCEL otherwise.
    std::intptr_t DoModal();
    [[nodiscard]] std::string GetPathName() const { return path_; }
    [[nodiscard]] const FileDialogRequest& request() const { return request_; }

  private:
    FileDialogRequest request_;
    std::string path_;
};

}  // namespace ardwyn
