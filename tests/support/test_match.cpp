/*
 * Takes a party into a running match and throws if a stage fails. The host's SyncData is filled in
 * between connect and startMatch, because the match follows what it says by then. The helpers
 * below work on one game at a time.
 */
#include "support/test_match.h"

#include "engine/net/network_identity.h"
#include "engine/prefs/preferences.h"
#include "engine/render/camera.h"
#include "fighter/spawn_rocket_ai.h"
#include "shared/names.h"
#include "shared/pref_keys.h"
#include "shared/sync_data.h"

#include <algorithm>

namespace tf {

TestMatch::TestMatch(const MatchPlan& plan)
    : Party(plan.clients, TestGame::Content::tumblefire, [&plan](TestGame& peer) {
          // The arena is in place before the plan's own preparation runs, so that can build on it.
          playOn(peer.game(), plan.arena);
          if (plan.prepare) plan.prepare(peer);
      }) {
    const bool connected = connect(plan.relayed);
    SyncData& match = host().shared<SyncData>();
    match.isCampaign = plan.bots > 0;
    if (match.isCampaign) match.gameMode = plan.mode;
    tickOnlyMode(host(), plan.mode);
    match.numPlayers = plan.bots;
    match.health = match.botHealth = plan.health;

    const auto everyoneArrived = [&](TestGame& peer) {
        const auto opened = [](const Ref<SpawnRocketAI>& pod) { return pod->podDestroyed; };
        // One pod each for the host, the clients and the bots: 2 clients and 3 bots make 6, and
        // each peer has to see all 6 open.
        return std::ranges::count_if(peer.scene().all<SpawnRocketAI>(), opened) ==
               1 + plan.clients + plan.bots;
    };
    if (!connected || !startMatch() || !runUntilAll(everyoneArrived))
        throw std::runtime_error("the match did not start");
}

void tickOnlyMode(TestGame& host, int mode) {
    std::vector<bool>& ticked = host.shared<SyncData>().gameModes;
    // Assigning clears earlier ticks, and `at` throws for a mode outside 0 to modes::count - 1.
    ticked.assign(modes::count, false);
    ticked.at(mode) = true;
    host.game().prefs().setInt(prefKeys::owned("Gamemode", mode), 1);
}

GameObject& localFighter(TestGame& game) {
    return *game.scene().find(objects::localPlayer);
}

Ref<GameObject> copyOn(TestGame& peer, const GameObject& original) {
    // The net id is what the copies have in common, so the original needs a NetworkIdentity.
    const NetId wanted = original.get<NetworkIdentity>()->netId();
    for (const Ref<NetworkIdentity>& identity : peer.scene().all<NetworkIdentity>())
        if (identity->netId() == wanted) return identity->object();
    return {};
}

void pointAt(TestGame& game, Vec3 point) {
    game.movePointer(Camera::main(game.scene())->worldToScreen(point));
}

} // namespace tf
