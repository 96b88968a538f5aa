#pragma once

#include <cstdint>
#include <string>

namespace tf {

class Definition;

/// The settings of the build: where the game reaches out to, and under which identifiers.
///
/// The defaults reach nothing beyond this machine; assets/settings.json holds what a player gets.
struct Settings {
    struct Advertising {
        std::string appId = "local";
        std::string rewardedVideoId = "local";
    };

    struct GameServiceIds {
        std::string achievement_win_your_first_game = "win_your_first_game";
        std::string achievement_beat_level_1 = "beat_level_1";
        std::string achievement_beat_level_5 = "beat_level_5";
        std::string achievement_beat_level_15 = "beat_level_15";
        std::string achievement_beat_level_21 = "beat_level_21";
        std::string leaderboard_enemies_killed = "enemies_killed";
        std::string leaderboard_games_played = "games_played";
    };

    /// Where LAN discovery sends its requests.
    std::string broadcastAddress = "127.255.255.255";
    /// The port on which hosts listen for them.
    std::uint16_t discoveryPort = 2344;
    /// A web service that answers with the caller's public address. Empty: none is asked.
    std::string publicAddressService;
    /// Empty: no page opens and no button offers it.
    std::string crowdfundingAddress;
    Advertising advertising;
    GameServiceIds gameServices;

    /// Fields that the file leaves out keep their defaults. Throws DefinitionError.
    static Settings from(const Definition& file);
};

} // namespace tf
