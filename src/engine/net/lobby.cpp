#include "engine/net/lobby.h"

#include "engine/game.h"
#include "engine/net/network.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace tf {

void LobbyManager::onCreate() {
    network().playerJoined.connect(this, &LobbyManager::givePlayer);
    network().sceneShared.connect(this, &LobbyManager::sceneLoaded);
    network().stopped.connect(this, &LobbyManager::returnToLobby);
}

void LobbyManager::update(float) {
    if (!network().serverRunning() || network().matchRunning || !everyoneReady()) return;
    game().loadScene(playScene);
}

bool LobbyManager::everyoneReady() const {
    const auto isReady = [](const Ref<LobbyPlayer>& player) { return player->isServer() && player->ready; };
    return std::ranges::count_if(scene().findAll<LobbyPlayer>(), isReady) >= network().connectionCount();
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
    if (scene().name() != lobbyScene) game().loadScene(lobbyScene);
}

} // namespace tf
