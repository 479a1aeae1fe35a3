// The ini save's file steps on Windows: a named mutex for the file, the
// read-only attribute, exclusive creation of the new file, FlushFileBuffers
// before MoveFileEx.

#include <windows.h>

#include <atomic>
#include <cstdint>

#include "settings/ini_storage.h"

namespace ardwyn::ini_storage {
namespace {

namespace fs = std::filesystem;

constexpr int kNameAttempts = 100;

std::atomic<unsigned> nextFileNumber{0};

// Closes a file handle on every path out of a scope.
class FileHandle {
  public:
    explicit FileHandle(HANDLE handle) : handle_(handle) {}
    ~FileHandle() {
        if (valid()) CloseHandle(handle_);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    [[nodiscard]] bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    [[nodiscard]] HANDLE get() const { return handle_; }
    bool close() {
        const HANDLE handle = handle_;
        handle_ = INVALID_HANDLE_VALUE;
        return CloseHandle(handle) != 0;
    }

  private:
    HANDLE handle_;
};

std::string systemReason(DWORD error) {
    char* text = nullptr;
    const DWORD length = FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string reason =
        length && text ? std::string(text, length) : "system error " + std::to_string(error);
    if (text) LocalFree(text);
    while (!reason.empty() &&
           (reason.back() == '\n' || reason.back() == '\r' || reason.back() == '.')) {
        reason.pop_back();
    }
    return reason;
}

StoreResult failure(Stored outcome, DWORD error) {
    return {outcome, systemReason(error)};
}

bool folderRefuses(DWORD error) {
    return error == ERROR_ACCESS_DENIED || error == ERROR_WRITE_PROTECT;
}

// The mutex's name: the file's full path, folded to lower case (as the
// file system compares names) and hashed (a name may hold no backslash).
std::wstring mutexNameFor(const fs::path& iniPath) {
    std::error_code ec;
    fs::path full = fs::absolute(iniPath, ec);
    if (ec) full = iniPath;
    std::wstring text = full.lexically_normal().wstring();
    if (!text.empty()) CharLowerBuffW(text.data(), static_cast<DWORD>(text.size()));
    std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
    for (const wchar_t c : text) {
        hash ^= static_cast<std::uint16_t>(c);
        hash *= 1099511628211ull;
    }
    std::wstring name = L"Local\\ArdwynIniSave-";
    for (int shift = 60; shift >= 0; shift -= 4)
        name.push_back(L"0123456789abcdef"[(hash >> shift) & 0xF]);
    return name;
}

bool writeAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD chunk =
            bytes.size() > 0x10000000u ? 0x10000000u : static_cast<DWORD>(bytes.size());
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

}  // namespace

SaveLock::SaveLock(const fs::path& iniPath, std::chrono::milliseconds patience) {
    HANDLE mutex = CreateMutexW(nullptr, FALSE, mutexNameFor(iniPath).c_str());
    if (mutex == nullptr) return;
    // A copy that ended while holding it leaves it abandoned: ours then.
    const DWORD waited = WaitForSingleObject(mutex, static_cast<DWORD>(patience.count()));
    if (waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED) {
        handle_ = reinterpret_cast<std::intptr_t>(mutex);
        state_ = State::Held;
        return;
    }
    CloseHandle(mutex);
    state_ = waited == WAIT_TIMEOUT ? State::Busy : State::Unavailable;
}

SaveLock::~SaveLock() {
    if (handle_ == -1) return;
    HANDLE mutex = reinterpret_cast<HANDLE>(handle_);
    ReleaseMutex(mutex);
    CloseHandle(mutex);
}

Protection protectionOf(const fs::path& file) {
    const DWORD attributes = GetFileAttributesW(file.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND
                   ? Protection::Missing
                   : Protection::NotAFile;
    }
    if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) {
        return Protection::NotAFile;
    }
    return (attributes & FILE_ATTRIBUTE_READONLY) ? Protection::ReadOnly : Protection::Writable;
}

StoreResult replaceWithNewFile(const fs::path& target, std::string_view bytes) {
    const DWORD oldAttributes = GetFileAttributesW(target.c_str());
    const fs::path folder = target.parent_path();
    const std::wstring stem =
        target.filename().wstring() + L"." + std::to_wstring(GetCurrentProcessId()) + L".";

    fs::path temp;
    HANDLE created = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < kNameAttempts && created == INVALID_HANDLE_VALUE; ++attempt) {
        temp = folder / (stem + std::to_wstring(nextFileNumber.fetch_add(1)) + L".tmp");
        created = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
        if (created == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) {
            const DWORD error = GetLastError();
            return failure(folderRefuses(error) ? Stored::FolderRefused : Stored::Failed, error);
        }
    }
    if (created == INVALID_HANDLE_VALUE)
        return {Stored::Failed, "no free name for a temporary file"};

    FileHandle file(created);
    const auto discard = [&](DWORD error) {
        file.close();
        DeleteFileW(temp.c_str());
        return failure(Stored::Failed, error);
    };
    if (!writeAll(file.get(), bytes)) return discard(GetLastError());
    if (!FlushFileBuffers(file.get())) return discard(GetLastError());
    if (!file.close()) {
        const DWORD error = GetLastError();
        DeleteFileW(temp.c_str());
        return failure(Stored::Failed, error);
    }
    if (!MoveFileExW(temp.c_str(), target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const DWORD error = GetLastError();
        DeleteFileW(temp.c_str());
        return failure(Stored::Failed, error);
    }
    // The replaced file's attributes (hidden, system, ...) stay with the name.
    if (oldAttributes != INVALID_FILE_ATTRIBUTES) {
        SetFileAttributesW(target.c_str(), oldAttributes);
    }
    return {Stored::Done, {}};
}

StoreResult overwriteInPlace(const fs::path& target, std::string_view bytes) {
    FileHandle file(CreateFileW(target.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) return failure(Stored::Failed, GetLastError());
    // Written over the old bytes first and cut afterwards, so the file is
    // never empty on the way.
    if (!writeAll(file.get(), bytes) || !SetEndOfFile(file.get()) ||
        !FlushFileBuffers(file.get())) {
        return failure(Stored::Failed, GetLastError());
    }
    if (!file.close()) return failure(Stored::Failed, GetLastError());
    return {Stored::Done, {}};
}

}  // namespace ardwyn::ini_storage
