/*
 * Finishes in the menu what Reconnect began in the match, steered by the flags it left in
 * SyncData. A guest waits, then calls the stored address again. The host opens its server, waits a
 * limited time for the former number of connections, and starts the level that wantedLevel picks.
 * Where no level follows, both paths lift the loading cover.
 */
#include "match/reconnect_from_lobby.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/net/network.h"
#include "engine/prefs/preferences.h"
#include "engine/scene/game_object.h"
#include "match/level_start.h"
#include "match/loading_cover.h"
#include "shared/sync_data.h"

namespace tf {
namespace {

constexpr float rejoinDelay = 2.0f;
constexpr float rehostDelay = 0.2f;
constexpr float settleDelay = 0.5f;
constexpr int partyWaitFrames = 300;
/// Longer than the host ever takes to start a level.
constexpr float levelPatience = 10.0f;

} // namespace

void ReconnectFromLobby::start() {
    prefs().save();
    if (shared<SyncData>().reconnect) {
        run(WaitForHost());
    } else if (shared<SyncData>().reconnectServer) {
        run(WaitForClients());
    }
}

Routine ReconnectFromLobby::WaitForHost() {
    log::debug("Waiting for host to host the next level");
    co_await seconds(rejoinDelay);
    // Cleared before the early exit, so that a later visit to the menu doesn't rejoin by itself.
    shared<SyncData>().reconnect = false;
    if (network().active()) co_return; // The player has gone another way meanwhile.
    network().address = shared<SyncData>().ipAddress;
    network().port = static_cast<std::uint16_t>(shared<SyncData>().port);
    network().rejoin();

    // Ends when the session drops or after ten seconds, so a failed call can't leave the player
    // behind the cover.
    for (float waited = 0.0f; network().active() && waited < levelPatience; waited += clock().frameTime()) {
        co_await nextFrame();
    }
    showLoadingCover(scene(), false);
}

Routine ReconnectFromLobby::WaitForClients() {
    log::debug("Starting Host1: hosting again for the party");
    co_await seconds(rehostDelay);
    log::debug("Starting Host2: waiting for {} to rejoin", shared<SyncData>().numOfClients);
    network().startHost();
    co_await seconds(settleDelay);

    const auto someoneIsMissing = [this] {
        // Both numbers include the host: Reconnect stored connectionCount() before the party left.
        // A host with two guests waits for 3. A stopped server ends the wait.
        return network().serverRunning() && network().connectionCount() < shared<SyncData>().numOfClients;
    };
    // The limit is in frames: 300 last five seconds at 60 frames per second.
    for (int frame = 0; frame < partyWaitFrames && someoneIsMissing(); ++frame) co_await nextFrame();
    log::debug("CorrectNumOfConnections: {} of {} are back", network().connectionCount(),
               shared<SyncData>().numOfClients);

    shared<SyncData>().reconnectServer = false;
    // The level starts with whoever is back. A party going home, a missing button or a stopped
    // server leads to the menu instead.
    if (const Ref<LevelStart> level = wantedLevel(); level && network().serverRunning()) {
        level->StartLevel();
    } else {
        showLoadingCover(scene(), false);
    }
}

Ref<LevelStart> ReconnectFromLobby::wantedLevel() const {
    const SyncData& data = shared<SyncData>();
    // A retry takes precedence over nextLevel.
    if (data.retryLevel) {
        log::debug("retry level {}", data.reconnectLevel + 1);
        return campaignLevel(data.reconnectLevel);
    }
    if (!data.nextLevel) return {};
    log::debug("next level after level {}", data.reconnectLevel + 1);
    // reconnectLevel counts from 0: after index 3 comes index 4, shown as level 5.
    if (data.isCampaignLevel) return campaignLevel(data.reconnectLevel + 1);
    return multiplayerLevels->child(0).get<LevelStart>();
}

Ref<LevelStart> ReconnectFromLobby::campaignLevel(int index) const {
    const int count = campaignLevels->childCount();
    if (index < 0 || index >= count) return {};
    // The page lists the last level first: of 10 buttons, index 0 is child 9 and index 9 is child
    // 0.
    const int child = count - 1 - index;
    log::debug("Level {} is button {} of the campaign page", index + 1, child);
    return campaignLevels->child(child).get<LevelStart>();
}

} // namespace tf
