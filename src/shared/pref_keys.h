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
/// Every fighter's death that this device saw, as the enemies-killed leaderboard has always been given it.
inline const std::string kills = "Kills";
/// The fighters that this device's player killed.
inline const std::string ownKills = "ownKills";
/// The whole seconds that this device's player's fighters lived in matches.
inline const std::string secondsSurvived = "secondsSurvived";
inline const std::string gamesPlayed = "GamesPlayed";
inline const std::string counters = "Counters";

inline const std::string ownedPrefix = "Owned ";

/// Present once the shop's item of that kind ("Skin", "Gamemode", "Maps" or "Color") and id is owned.
inline std::string owned(std::string_view kind, int id) {
    return ownedPrefix + std::string(kind) + " number " + std::to_string(id);
}

/// The id of the skin or colour that the fighter wears.
inline std::string selected(std::string_view kind) {
    return std::string(kind) + "selected";
}

/// The best share of health, in percent, with which a campaign level was won.
inline std::string levelRecord(int chunkID) {
    return std::to_string(chunkID) + "level";
}

} // namespace tf::prefKeys
