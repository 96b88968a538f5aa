/*
 * Reads whole files, replaces files by way of a synced draft, and takes advisory locks.
 * replaceFile holds a lock on the folder while it writes the draft, renames it over the target and
 * syncs the folder. FileLock is separate: it keeps a lock file open for as long as the caller owns
 * the right to write.
 */
#include "engine/services/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <fstream>
#include <system_error>

namespace tf {
namespace {

namespace fs = std::filesystem;

/// An open file or folder whose every failure throws.
class Descriptor final {
public:
    // O_CLOEXEC keeps a program started meanwhile from inheriting the descriptor, and with it the
    // lock. The mode matters only when the file is created.
    Descriptor(const fs::path& path, int flags)
        : path_(path), number_(::open(path.c_str(), flags | O_CLOEXEC, ownerOnly)) {
        if (number_ < 0) fail();
    }
    // A copy would close the same number twice.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { ::close(number_); }

    /// Holds until the descriptor closes. A file system without locks goes without.
    void lock() const { ::flock(number_, LOCK_EX); }

    void write(std::string_view bytes) const {
        // One call may write only part of the bytes, or be interrupted before any; the loop goes
        // on with the rest.
        while (!bytes.empty()) {
            const ssize_t written = ::write(number_, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) fail();
            if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
        }
    }

    /// EINVAL only says that this kind of file has nothing to sync.
    void sync() const {
        if (::fsync(number_) != 0 && errno != EINVAL) fail();
    }

private:
    static constexpr mode_t ownerOnly = 0600;

    [[noreturn]] void fail() const { throw std::system_error(errno, std::generic_category(), path_); }

    fs::path path_;
    int number_;
};

} // namespace

std::filesystem::path fileIn(const std::filesystem::path& folder, std::string_view name) {
    return folder.empty() ? folder : folder / name;
}

std::optional<std::string> readFile(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) return std::nullopt;

    std::string contents(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    // Fails when fewer bytes arrive than the size promised, so a shrinking file gives nothing
    // rather than a part. An empty file gives an empty string.
    if (!stream.read(contents.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return contents;
}

std::string whyUnreadable(const fs::path& file) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    // Taken at once, before another call can change errno. It means something only if the open
    // failed.
    std::error_code error(errno, std::generic_category());
    if (descriptor >= 0) {
        // Opening a folder succeeds; reading it does not.
        char byte = 0;
        error = ::read(descriptor, &byte, 1) < 0 ? std::error_code(errno, std::generic_category())
                                                 : std::make_error_code(std::errc::io_error);
        ::close(descriptor);
    }
    std::string why = error.message();
    if (!why.empty()) why.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(why.front())));
    return why;
}

void replaceFile(const fs::path& file, std::string_view contents) {
    // Made absolute because a bare file name has no parent path to create or open.
    const fs::path folderPath = fs::absolute(file).parent_path();
    fs::create_directories(folderPath);

    // Two games on one machine may share the folder, and must not write into each other's draft.
    const Descriptor folder(folderPath, O_RDONLY | O_DIRECTORY);
    folder.lock();

    // Beside the target, since a rename cannot cross file systems.
    const fs::path draftPath = fs::path(file) += ".new";
    try {
        const Descriptor draft(draftPath, O_WRONLY | O_CREAT | O_TRUNC);
        draft.write(contents);
        // Before the rename, or a power cut could leave the final name on contents that never
        // reached the disk.
        draft.sync();
        fs::rename(draftPath, file);
    } catch (const std::system_error&) {
        // A full disk would otherwise leave an empty draft that looks like a save in the making.
        std::error_code ignored;
        // Looks at the path itself without following a link, so that only a regular file is
        // removed.
        if (fs::is_regular_file(fs::symlink_status(draftPath, ignored))) fs::remove(draftPath, ignored);
        throw;
    }
    // The rename is a change to the folder, and lasts through a power cut only once that is
    // synced.
    folder.sync();
}

std::unique_ptr<FileLock> FileLock::tryTake(const fs::path& lockFile) {
    constexpr mode_t ownerOnly = 0600;
    int descriptor = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, ownerOnly);
    // A lock needs no write access, so a lock file that may only be read still serves.
    if (descriptor < 0) descriptor = ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return std::unique_ptr<FileLock>(new FileLock(lockFile, -1));
    // Only EWOULDBLOCK means that someone else holds it. After other failures the game goes on as
    // if it had the lock.
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(descriptor);
        return nullptr;
    }
    return std::unique_ptr<FileLock>(new FileLock(lockFile, descriptor));
}

bool FileLock::stillHeld() const {
    if (descriptor_ < 0) return true;
    struct stat held {};
    struct stat named {};
    if (::fstat(descriptor_, &held) != 0 || ::stat(lockFile_.c_str(), &named) != 0) return false;
    // Device and inode identify the file itself, so a new file under the old name does not match.
    return held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

FileLock::~FileLock() {
    // Closing gives up the lock; the lock file stays.
    if (descriptor_ >= 0) ::close(descriptor_);
}

} // namespace tf
