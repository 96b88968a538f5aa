/*
 * Finds the player's folders from the environment: the XDG variable first, then the usual place
 * below HOME, then an empty path.
 */
#include "engine/services/user_folders.h"

#include <cstdlib>

namespace tf {
namespace {

namespace fs = std::filesystem;

fs::path pathIn(const char* variable) {
    const char* value = std::getenv(variable);
    // getenv returns null for an unset variable, which a path cannot be built from. The empty path
    // is not absolute, so userFolder moves on.
    return value ? value : "";
}

/// The base directory convention wants a relative path to be ignored.
fs::path userFolder(const char* variable, const char* usualPlace) {
    constexpr auto ownFolder = "tumblefire";
    if (const fs::path base = pathIn(variable); base.is_absolute()) return base / ownFolder;
    if (const fs::path home = pathIn("HOME"); home.is_absolute()) return home / usualPlace / ownFolder;
    return {};
}

} // namespace

fs::path userDataFolder() {
    return userFolder("XDG_DATA_HOME", ".local/share");
}

fs::path userStateFolder() {
    return userFolder("XDG_STATE_HOME", ".local/state");
}

} // namespace tf
