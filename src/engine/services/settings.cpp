/*
 * Builds the settings by starting from the struct's defaults and overwriting what the file names.
 * Text goes through readText, and the address readers check the result afterwards, so a default
 * that stays in place is checked as well.
 */
#include "engine/services/settings.h"

#include "engine/services/definition.h"
#include "engine/services/web_page.h"

#include <arpa/inet.h>

namespace tf {
namespace {

// The upper bound is the largest value that std::uint16_t holds, which the cast in `from` relies
// on.
constexpr Bounds ports{1, 65535};

void readText(const Definition& group, std::string_view field, std::string& text) {
    // The current value doubles as the fallback, so a missing field changes nothing.
    text = group.get(field, text);
}

void readWebAddress(const Definition& file, std::string_view field, std::string& address) {
    readText(file, field, address);
    // Empty text passes, because it switches the feature off.
    if (!address.empty() && !isWebAddress(address)) file[field].refuse("must be an http or https address");
}

void readIpAddress(const Definition& file, std::string_view field, std::string& address) {
    readText(file, field, address);
    in_addr parsed{};
    // inet_pton returns 1 only for a dotted address of four numbers, so a host name, an IPv6
    // address and empty text are all refused. The parsed value itself is not used.
    if (inet_pton(AF_INET, address.c_str(), &parsed) != 1) file[field].refuse("must be an IPv4 address");
}

void readAdvertising(const Definition& group, Settings::Advertising& ids) {
    readText(group, "appId", ids.appId);
    readText(group, "rewardedVideoId", ids.rewardedVideoId);
}

void readGameServices(const Definition& group, Settings::GameServiceIds& ids) {
    readText(group, "achievement_win_your_first_game", ids.achievement_win_your_first_game);
    readText(group, "achievement_beat_level_1", ids.achievement_beat_level_1);
    readText(group, "achievement_beat_level_5", ids.achievement_beat_level_5);
    readText(group, "achievement_beat_level_15", ids.achievement_beat_level_15);
    readText(group, "achievement_beat_level_21", ids.achievement_beat_level_21);
    readText(group, "leaderboard_enemies_killed", ids.leaderboard_enemies_killed);
    readText(group, "leaderboard_games_played", ids.leaderboard_games_played);
}

} // namespace

Settings Settings::from(const Definition& file) {
    Settings settings;
    readIpAddress(file, "broadcastAddress", settings.broadcastAddress);
    settings.discoveryPort =
        static_cast<std::uint16_t>(file.get("discoveryPort", ports, settings.discoveryPort));
    readWebAddress(file, "publicAddressService", settings.publicAddressService);
    readWebAddress(file, "crowdfundingAddress", settings.crowdfundingAddress);
    // A group may be missing as a whole, or in part: with only appId given, rewardedVideoId stays
    // "local".
    if (file.has("advertising")) readAdvertising(file["advertising"], settings.advertising);
    if (file.has("gameServices")) readGameServices(file["gameServices"], settings.gameServices);
    return settings;
}

} // namespace tf
