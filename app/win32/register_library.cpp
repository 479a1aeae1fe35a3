#include "app/win32/register_library.h"

#include <windows.h>

#include <utility>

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

bool RegisterLibrary::load() {
    if (module_ == nullptr) {
        // A full path: the library is never looked for anywhere else. The
        // system shows no box of its own for a missing or broken file.
        DWORD previousMode = 0;
        const bool modeSet =
            SetThreadErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX, &previousMode);
        const HMODULE module =
            LoadLibraryExA(path_.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
        if (modeSet) SetThreadErrorMode(previousMode, nullptr);
        if (module == nullptr) return false;
        module_ = module;
    }
    requestAFeature_ = exportOf<PlainCall>(module_, "RequestAFeature");
    forum_ = exportOf<PlainCall>(module_, "Forum");
    helpFile_ = exportOf<PlainCall>(module_, "HelpFile");
    bugReport_ = exportOf<ReportCall>(module_, "BugReport");
    if (!requestAFeature_ || !forum_ || !helpFile_ || !bugReport_) {
        FreeLibrary(static_cast<HMODULE>(module_));
        module_ = nullptr;
        return false;
    }
    return true;
}

bool RegisterLibrary::RequestAFeature() {
    if (!load()) return false;
    requestAFeature_();
    return true;
}

bool RegisterLibrary::Forum() {
    if (!load()) return false;
    forum_();
    return true;
}

bool RegisterLibrary::HelpFile() {
    if (!load()) return false;
    helpFile_();
    return true;
}

bool RegisterLibrary::BugReport(std::string_view text, WindowId gameWindow) {
    if (!load()) return false;
    const std::string copy(text);
    bugReport_(copy.c_str(), reinterpret_cast<void*>(gameWindow));
    return true;
}

}  // namespace ardwyn
