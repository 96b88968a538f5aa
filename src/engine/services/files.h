#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tf {

/// The path of that file in the folder; empty when the folder is, which stands for "keep nothing".
std::filesystem::path fileIn(const std::filesystem::path& folder, std::string_view name);

/// The whole of a regular file, or nothing when it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& file);

/// Writes, syncs and renames, so that a kill or a power cut at any moment leaves the old contents or the
/// new ones. Makes missing folders. Throws std::system_error, and then the old contents are untouched.
void replaceFile(const std::filesystem::path& file, std::string_view contents);

} // namespace tf
