/*
 * Starts a campaign match at level index 20 with a million health on both sides and runs it on
 * until the bots are armed, so that callers step through a fight already under way.
 */
#include "bench/brawl.h"

#include "shared/sync_data.h"
#include "world/arena_catalogue.h"

#include <stdexcept>

namespace tf::bench {

Brawl::Brawl(std::optional<int> bots, const Party::Setup& setUp)
    : party_(0, TestGame::Content::tumblefire, {}, setUp), player_(party_.host(), 1, true) {
    constexpr int lastLevel = 20;
    constexpr int endlessHealth = 1'000'000;
    constexpr float untilBotsAreArmed = 12.0f;
    party_.connect();
    SyncData& match = game().shared<SyncData>();
    const auto& level = game().shared<ArenaCatalogue>().levels.at(lastLevel);
    match.isCampaign = true;
    match.chunkID = lastLevel;
    match.gameMode = level.gameMode;
    match.numPlayers = bots.value_or(level.numBots);
    match.health = match.botHealth = endlessHealth;
    if (!party_.startMatch()) throw std::runtime_error("the match did not start");
    party_.run(untilBotsAreArmed);
}

// The player's input goes in before the frame is stepped.
void Brawl::step() {
    player_.play();
    party_.step();
}

} // namespace tf::bench
