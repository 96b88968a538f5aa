#pragma once

#include "engine/net/network_behaviour.h"
#include "engine/scene/template.h"

namespace tf {

/// Stands for one connection in the lobby, and says whether its player is ready for a match.
class LobbyPlayer final : public NetworkBehaviour {
public:
    SyncVar<bool> ready{this};
    /// Rule: either state.
    Command<bool> CmdChangeReadyState{this, "CmdChangeReadyState", &LobbyPlayer::setReady};

private:
    void setReady(bool state) { ready = state; }
};

/// Takes a party from the lobby into a match and back. Its object is kept across scenes.
///
/// Every connection owns a lobby player. When all of them are ready the server loads the play scene, where
/// each connection gets a game player instead, and nobody can join any more.
class LobbyManager final : public Component {
public:
    Template lobbyPlayer; ///< Carries a LobbyPlayer.
    Template gamePlayer;
    std::string lobbyScene = "Lobby";
    std::string playScene = "Main";

private:
    void awake() override;
    void update(float dt) override;

    bool everyoneReady() const;
    void sceneLoaded();
    void givePlayer(ConnectionId connection);
    void returnToLobby();
};

} // namespace tf
