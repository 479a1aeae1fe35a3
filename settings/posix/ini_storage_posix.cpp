// The ini save's file steps on POSIX systems: flock on the file's folder, mode bits,
// exclusive creation of the new file, fsync before the rename.

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <thread>

#include "settings/ini_storage.h"

namespace ardwyn::ini_storage {
namespace {

namespace fs = std::filesystem;

constexpr auto kLockPoll = std::chrono::milliseconds(5);
constexpr int kNameAttempts = 100;

// Distinguishes the new files of one process; the process id the others.
std::atomic<unsigned> nextFileNumber{0};

// Closes a descriptor on every path out of a scope.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    [[nodiscard]] int get() const { return fd_; }
    // Closes now and tells whether the close itself succeeded.
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

std::string systemReason(int error) {
    return std::strerror(error);
}

bool folderRefuses(int error) {
    return error == EACCES || error == EPERM || error == EROFS;
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// After a rename, the folder's entry must reach the disk too.
void flushFolder(const fs::path& folder) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

StoreResult failure(Stored outcome, int error) {
    return {outcome, systemReason(error)};
}

}  // namespace

SaveLock::SaveLock(const fs::path& iniPath, std::chrono::milliseconds patience) {
    // The folder, not a file of its own: every copy locks the same thing and
    // nothing is left behind.
    const fs::path folder = iniPath.parent_path();
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            handle_ = fd;
            state_ = State::Held;
            return;
        }
        if ((errno != EWOULDBLOCK && errno != EINTR) ||
            std::chrono::steady_clock::now() >= deadline) {
            break;
        }
        std::this_thread::sleep_for(kLockPoll);
    }
    ::close(fd);
    state_ = State::Busy;
}

SaveLock::~SaveLock() {
    if (handle_ < 0) return;
    const int fd = static_cast<int>(handle_);
    ::flock(fd, LOCK_UN);
    ::close(fd);
}

Protection protectionOf(const fs::path& file) {
    struct stat facts {};
    if (::stat(file.c_str(), &facts) != 0) {
        return errno == ENOENT ? Protection::Missing : Protection::NotAFile;
    }
    if (!S_ISREG(facts.st_mode)) return Protection::NotAFile;
    // No write bit at all counts as read-only even for a user whom the system
    // would let through.
    if ((facts.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return Protection::ReadOnly;
    if (::access(file.c_str(), W_OK) != 0) return Protection::ReadOnly;
    return Protection::Writable;
}

StoreResult replaceWithNewFile(const fs::path& target, std::string_view bytes) {
    struct stat old {};
    const bool existed = ::stat(target.c_str(), &old) == 0;
    const fs::path folder = target.parent_path();
    const std::string stem = target.filename().string() + "." + std::to_string(::getpid()) + ".";

    fs::path temp;
    int fd = -1;
    for (int attempt = 0; attempt < kNameAttempts && fd < 0; ++attempt) {
        temp = folder / (stem + std::to_string(nextFileNumber.fetch_add(1)) + ".tmp");
        // A new file gets what the umask allows, as any new file would.
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                    existed ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST) {
            const int error = errno;
            return failure(folderRefuses(error) ? Stored::FolderRefused : Stored::Failed, error);
        }
    }
    if (fd < 0) return {Stored::Failed, "no free name for a temporary file"};

    Descriptor file(fd);
    const auto discard = [&](int error) {
        file.close();
        ::unlink(temp.c_str());
        return failure(Stored::Failed, error);
    };
    if (existed) {
        // Best effort for the owner (only a privileged writer may change it);
        // the permission bits must match.
        [[maybe_unused]] const int owned = ::fchown(file.get(), old.st_uid, old.st_gid);
        if (::fchmod(file.get(), old.st_mode & 07777) != 0) return discard(errno);
    }
    if (!writeAll(file.get(), bytes)) return discard(errno);
    if (::fsync(file.get()) != 0) return discard(errno);
    if (!file.close()) {
        const int error = errno;
        ::unlink(temp.c_str());
        return failure(Stored::Failed, error);
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        return failure(Stored::Failed, error);
    }
    flushFolder(folder);
    return {Stored::Done, {}};
}

StoreResult overwriteInPlace(const fs::path& target, std::string_view bytes) {
    Descriptor file(::open(target.c_str(), O_WRONLY | O_CLOEXEC));
    if (file.get() < 0) return failure(Stored::Failed, errno);
    // Written over the old bytes first and cut afterwards, so the file is
    // never empty on the way.
    if (!writeAll(file.get(), bytes)) return failure(Stored::Failed, errno);
    if (::ftruncate(file.get(), static_cast<off_t>(bytes.size())) != 0) {
        return failure(Stored::Failed, errno);
    }
    if (::fsync(file.get()) != 0) return failure(Stored::Failed, errno);
    if (!file.close()) return failure(Stored::Failed, errno);
    return {Stored::Done, {}};
}

}  // namespace ardwyn::ini_storage
