#pragma once
// The file-system steps of an ini save that differ between operating systems:
// a lock that serialises the saves of several running copies, the file's
// protection, and the two ways of storing new bytes. Built from
// settings/posix or settings/win32.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace ardwyn::ini_storage {

// An exclusive lock for the saves of the file `iniPath`, held while the
// object lives, that leaves nothing on disk: on POSIX systems an advisory lock
// on the folder the file lies in, on Windows a named mutex of the session
// whose name is made from the file's full path.
class SaveLock {
  public:
    enum class State { Held, Busy, Unavailable };

    // Waits at most `patience` for another holder to let go.
    SaveLock(const std::filesystem::path& iniPath, std::chrono::milliseconds patience);
    ~SaveLock();
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

    // Unavailable: there is nothing to lock (the folder is missing, or the
    // system refuses the lock); the save goes ahead alone, as it must.
    [[nodiscard]] State state() const { return state_; }

  private:
    std::intptr_t handle_ = -1;
    State state_ = State::Unavailable;
};

enum class Protection { Missing, Writable, ReadOnly, NotAFile };

// ReadOnly: the file refuses writes (no write permission, or the read-only
// attribute), as the profile calls would find it.
[[nodiscard]] Protection protectionOf(const std::filesystem::path& file);

enum class Stored { Done, FolderRefused, Failed };

struct StoreResult {
    Stored outcome = Stored::Failed;
    std::string reason;  // the system's words when it failed
};

// Writes `bytes` to a new file of a name no other writer uses, beside
// `target`, with the target's permissions (or attributes); flushes it to disk
// and renames it over the target. On failure the target is as it was and the
// new file is gone. FolderRefused: the folder takes no new file.
[[nodiscard]] StoreResult replaceWithNewFile(const std::filesystem::path& target,
                                             std::string_view bytes);

// Overwrites the existing `target` in place and flushes it: for a folder
// that takes no new file. Keeps the file's identity, permissions and links.
[[nodiscard]] StoreResult overwriteInPlace(const std::filesystem::path& target,
                                           std::string_view bytes);

}  // namespace ardwyn::ini_storage
