#pragma once

#include <string>

/// The keys of the preference store that more than one component uses.
namespace tf::prefKeys {

inline const std::string red = "r";
inline const std::string green = "g";
inline const std::string blue = "b";
inline const std::string name = "name";
inline const std::string wins = "wins";
inline const std::string selectedSkin = "Skinselected";

/// The best share of health, in percent, with which a campaign level was won.
inline std::string levelRecord(int chunkID) {
    return std::to_string(chunkID) + "level";
}

} // namespace tf::prefKeys
