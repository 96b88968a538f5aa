#pragma once

#include <filesystem>

namespace tf {

/// Where a player's preferences and progress are kept: $XDG_DATA_HOME/tumblefire. Empty without a home.
std::filesystem::path userDataFolder();

/// Where crash reports are kept: $XDG_STATE_HOME/tumblefire. Empty without a home.
std::filesystem::path userStateFolder();

} // namespace tf
