#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tf {

/// The path of that file in the folder; empty when the folder is, which stands for "keep nothing".
std::filesystem::path fileIn(const std::filesystem::path& folder, std::string_view name);

/// The whole of a regular file, or nothing when it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& file);
/// Why that file cannot be read, in the system's words: "permission denied", "is a directory".
std::string whyUnreadable(const std::filesystem::path& file);

/// Writes, syncs and renames, so that a kill or a power cut at any moment leaves the old contents or the
/// new ones. Makes missing folders. Throws std::system_error, and then the old contents are untouched and
/// no draft is left behind.
void replaceFile(const std::filesystem::path& file, std::string_view contents);

/// The right to write a file, held by one process at a time through the system's advisory locks, which a
/// process gives up however it ends.
class FileLock final {
public:
    /// Nothing when another process, or another lock of this one, holds it. Where no lock can be made, as
    /// in a read-only folder, the lock holds nothing and nobody can write anyway.
    static std::unique_ptr<FileLock> tryTake(const std::filesystem::path& lockFile);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    /// False once the lock file has been deleted or replaced, by a hand or another program: then a second
    /// process can take a lock of the same name, and this one has lost the right to write.
    bool stillHeld() const;

private:
    FileLock(std::filesystem::path lockFile, int descriptor)
        : lockFile_(std::move(lockFile)), descriptor_(descriptor) {}

    std::filesystem::path lockFile_;
    int descriptor_;
};

} // namespace tf
