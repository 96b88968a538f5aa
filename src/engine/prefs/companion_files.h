#pragma once

#include <filesystem>
#include <string_view>

// The files that live beside a store's own: its backup, its lock, and damaged copies kept aside.
namespace tf::companions {

inline std::filesystem::path beside(const std::filesystem::path& file, std::string_view ending) {
    return std::filesystem::path(file) += ending;
}

inline std::filesystem::path backupOf(const std::filesystem::path& file) {
    return beside(file, ".backup");
}

inline std::filesystem::path lockOf(const std::filesystem::path& file) {
    return beside(file, ".lock");
}

/// A dangling link counts as a damaged file, not as none.
inline bool present(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::symlink_status(file, error).type() != std::filesystem::file_type::not_found;
}

} // namespace tf::companions
