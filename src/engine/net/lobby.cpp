#include "engine/net/lobby.h"

#include "engine/net/network.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

#include <algorithm>

namespace tf {

void LobbyManager::awake() {
    network().playerJoined.connect(*this, &LobbyManager::givePlayer);
    network().sceneShared.connect(*this, &LobbyManager::sceneLoaded);
    network().stopped.connect(*this, &LobbyManager::returnToLobby);
}

void LobbyManager::update(float) {
    if (!network().serverRunning() || network().matchRunning || !everyoneReady()) return;
    scene().load(playScene);
}

bool LobbyManager::everyoneReady() const {
    // A leaver's object lasts to the end of the frame, and must not stand in for a player who is not ready.
    const auto isReady = [](const Ref<LobbyPlayer>& player) {
        return player->isServer() && player->ready && !player->object().doomed();
    };
    return std::ranges::count_if(scene().all<LobbyPlayer>(), isReady) >= network().connectionCount();
}

void LobbyManager::sceneLoaded() {
    for (const ConnectionId connection : network().connections()) givePlayer(connection);
}

void LobbyManager::givePlayer(ConnectionId connection) {
    network().matchRunning = scene().name() == playScene;
    network().spawn(scene().instantiate(network().matchRunning ? gamePlayer : lobbyPlayer), connection);
}

/// A lobby that is already showing stays as it is, with whatever the player has typed into it.
void LobbyManager::returnToLobby() {
    if (scene().name() != lobbyScene || scene().loadPending()) scene().load(lobbyScene);
}

} // namespace tf
