#pragma once
// The support library as the Windows program finds it: Register.dll beside
// the executable, loaded when one of its four commands is first chosen. When
// the file is missing or lacks one of the exports, the command fails
// silently (no box from the program or the system) and answers false.

#include <string>

#include "app/support_library.h"

namespace ardwyn {

class RegisterLibrary final : public SupportLibrary {
  public:
    explicit RegisterLibrary(std::string path);
    ~RegisterLibrary() override;
    RegisterLibrary(const RegisterLibrary&) = delete;
    RegisterLibrary& operator=(const RegisterLibrary&) = delete;

    bool RequestAFeature() override;
    bool Forum() override;
    bool HelpFile() override;
    bool BugReport(std::string_view text, WindowId gameWindow) override;

  private:
    using PlainCall = void (*)();
    using ReportCall = void (*)(const char*, void*);

    // True once the library and all four exports are there.
    bool load();

    std::string path_;
    void* module_ = nullptr;
    PlainCall requestAFeature_ = nullptr;
    PlainCall forum_ = nullptr;
    PlainCall helpFile_ = nullptr;
    ReportCall bugReport_ = nullptr;
};

}  // namespace ardwyn
