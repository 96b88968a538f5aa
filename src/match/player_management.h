#pragma once

#include "engine/core/color.h"
#include "engine/net/network_behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/scene/template.h"

namespace tf {

/// The object that stands for one connection. In the menu it shows its player to the others as an avatar;
/// in a match it asks for that player's body, and the host's also spawns the bots and shares the settings.
class PlayerManagement final : public NetworkBehaviour {
public:
    Template AIPlayer;
    Template bot;
    /// The avatar.
    Template lobbyPlayer;
    bool isLobby = false;

    /// Set on the host's own object in a match.
    SyncVar<bool> server{this};
    SyncVar<std::string> playerName{this};
    SyncVar<Color> playerColor{this};
    SyncVar<int> skinID{this};

    // Rule for these four: honest looks (an opaque colour and a skin of the shop). A name is any text that
    // the layer lets through.
    Command<std::string, Color, int> CmdSetColorAndName{
        this, "CmdSetColorAndName", &PlayerManagement::introduce, &PlayerManagement::honestIntroduction};
    Rpc<Color, int> RpcSetColorAndName{this, "RpcSetColorAndName", &PlayerManagement::buildAvatar,
                                       &PlayerManagement::honestLooksOf};
    Command<std::string, Color, int> CmdUpdateColorAndName{
        this, "CmdUpdateColorAndName", &PlayerManagement::changeLooks, &PlayerManagement::honestIntroduction};
    Rpc<Color, int> RpcUpdateColorAndName{this, "RpcUpdateColorAndName", &PlayerManagement::dressAvatar,
                                          &PlayerManagement::honestLooksOf};
    /// Rule for both: any text that the layer lets through.
    Command<std::string> CmdUpdateColorAndNameN{this, "CmdUpdateColorAndNameN",
                                                &PlayerManagement::changeName};
    Rpc<std::string> RpcUpdateColorAndNameN{this, "RpcUpdateColorAndNameN", &PlayerManagement::renameAvatar};

    Command<> CmdSpawn{this, "CmdSpawn", &PlayerManagement::spawnHuman};
    Command<> CmdBotSpawn{this, "CmdBotSpawn", &PlayerManagement::spawnBot, Sender::host};
    /// Rule for both: a game mode that exists, a level of the catalogue and a starting health above 0.
    Command<int, bool, int, int> CmdServerGamemodeUpdate{this, "CmdServerGamemodeUpdate",
                                                         &PlayerManagement::relaySettings,
                                                         &PlayerManagement::honestSettings, Sender::host};
    Rpc<int, bool, int, int> RpcClientGamemodeUpdate{
        this, "RpcClientGamemodeUpdate", &PlayerManagement::takeSettings, &PlayerManagement::honestSettings};

    /// The living fighters of the match; kept on the host's object, by every peer.
    int totalPlayers = 0;
    /// On the server, this player's body.
    Ref<GameObject> playerSpawnedReal;
    /// On the other peers in the menu, this player's avatar.
    Ref<GameObject> lobbyPlayerInstantiated;

    /// The host's object in a match, once it is known.
    static Ref<PlayerManagement> ofHost(const Scene& scene);
    /// Whether SyncData holds this match's mode, campaign flag, health and level, and not the last one's.
    static bool matchSettingsKnown(const Scene& scene);

    /// Waves of bots, for as long as this player lives.
    Routine Onslaught();

private:
    void start() override;
    void destroyed() override;

    // In the menu.
    void joinParty();
    bool honestIntroduction(const std::string&, const Color& color, const int& skin) const {
        return honestLooksOf(color, skin);
    }
    bool honestLooksOf(const Color& color, const int& skin) const;
    void storeLooks(const std::string& name, Color color, int skin);
    void introduce(const std::string& playerNameS, Color playerColorS, int skinIDS);
    void changeLooks(const std::string& playerNameS, Color playerColorS, int skinIDS);
    void changeName(const std::string& playerNameS);
    void buildAvatar(Color color, int skin);
    void dressAvatar(Color color, int skin);
    void renameAvatar(const std::string& name);
    Routine finishTag(std::string name);

    // In a match.
    void StartGameScene();
    void hostMatch();
    Routine bindPlayersLeft();
    int ChooseGamemode();
    void GameModeUpdate();
    bool honestSettings(const int& gameMode, const bool&, const int& health, const int& chunkID) const;
    void relaySettings(int gameMode, bool isCampaign, int health, int chunkID);
    void takeSettings(int gameMode, bool isCampaign, int health, int chunkID);
    void spawnHuman();
    void spawnBot() { spawnBody(bot); }
    GameObject& spawnBody(const Template& body);

    int numPlayers = 5;
    bool settingsKnown_ = false;
    bool spawned_ = false;
};

/// Names a connection's object on its owner, so that the menu and the match can find it.
class PlayerConnection final : public NetworkBehaviour {
private:
    void start() override;
};

/// Marks the fighters that the party list counts.
class ActualPlayerCheck final : public Component {};

} // namespace tf
