#include "app/win32/register_library.h"

#include <windows.h>

#include <utility>

#include "framework/window_system.h"

namespace ardwyn {

namespace {

template <class Function>
Function exportOf(void* module, const char* name) {
    return reinterpret_cast<Function>(
        reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(module), name)));
}

}  // namespace

RegisterLibrary::RegisterLibrary(std::string path) : path_(std::move(path)) {}

RegisterLibrary::~RegisterLibrary() {
    if (module_ != nullptr) FreeLibrary(static_cast<HMODULE>(module_));
}

void RegisterLibrary::complain(const std::string& what) const {
    WindowSystem* system = windowSystem();
    const HWND owner = system ? reinterpret_cast<HWND>(system->activeWindow()) : nullptr;
    MessageBoxA(owner, what.c_str(), "Ardwyn", MB_OK | MB_ICONWARNING);
}

bool RegisterLibrary::load() {
    if (module_ == nullptr) {
        // A full path: the library is never looked for anywhere else.
        const HMODULE module =
            LoadLibraryExA(path_.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
        if (module == nullptr) {
            complain("The support library " + path_ + " could not be loaded.");
            return false;
        }
        module_ = module;
    }
    requestAFeature_ = exportOf<PlainCall>(module_, "RequestAFeature");
    forum_ = exportOf<PlainCall>(module_, "Forum");
    helpFile_ = exportOf<PlainCall>(module_, "HelpFile");
    bugReport_ = exportOf<ReportCall>(module_, "BugReport");
    const char* missing = !requestAFeature_ ? "RequestAFeature"
                          : !forum_         ? "Forum"
                          : !helpFile_      ? "HelpFile"
                          : !bugReport_     ? "BugReport"
                                            : nullptr;
    if (missing != nullptr) {
        complain("The support library " + path_ + " lacks the function " + missing + ".");
        FreeLibrary(static_cast<HMODULE>(module_));
        module_ = nullptr;
        return false;
    }
    return true;
}

void RegisterLibrary::RequestAFeature() {
    if (load()) requestAFeature_();
}

void RegisterLibrary::Forum() {
    if (load()) forum_();
}

void RegisterLibrary::HelpFile() {
    if (load()) helpFile_();
}

void RegisterLibrary::BugReport(std::string_view text, WindowId gameWindow) {
    if (!load()) return;
    const std::string copy(text);
    bugReport_(copy.c_str(), reinterpret_cast<void*>(gameWindow));
}

}  // namespace ardwyn
