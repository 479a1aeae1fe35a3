#pragma once
// The support library as the Windows program finds it: Register.dll beside
// the executable, loaded when one of its four commands is first chosen. When
// the file is missing or lacks one of the exports, the command shows one
// message naming the file and does nothing else.

#include <string>

#include "app/support_library.h"

namespace ardwyn {

class RegisterLibrary final : public SupportLibrary {
  public:
    explicit RegisterLibrary(std::string path);
    ~RegisterLibrary() override;
    RegisterLibrary(const RegisterLibrary&) = delete;
    RegisterLibrary& operator=(const RegisterLibrary&) = delete;

    void RequestAFeature() override;
    void Forum() override;
    void HelpFile() override;
    void BugReport(std::string_view text, WindowId gameWindow) override;

  private:
    using PlainCall = void (*)();
    using ReportCall = void (*)(const char*, void*);

    // True once the library and all four exports are there; otherwise the
    // message was shown.
    bool load();
    void complain(const std::string& what) const;

    std::string path_;
    void* module_ = nullptr;
    PlainCall requestAFeature_ = nullptr;
    PlainCall forum_ = nullptr;
    PlainCall helpFile_ = nullptr;
    ReportCall bugReport_ = nullptr;
};

}  // namespace ardwyn
