/*
 * Registers the two templates for a connection's object, both built on the same networked base
 * from buildConnection. The lobby's adds an avatar and chat, the match's the templates for
 * fighters. addNetworkManager looks them up by these names.
 */
#include "content/match/player_objects.h"

#include "content/fighter/fighters.h"
#include "engine/net/lobby.h"
#include "engine/net/network_identity.h"
#include "match/chat_interfacer.h"
#include "match/player_management.h"

namespace tf {
namespace {

PlayerManagement& buildConnection(GameObject& root) {
    root.add<NetworkIdentity>();
    root.add<PlayerConnection>();
    return root.add<PlayerManagement>();
}

void buildLobbyPlayer(GameObject& root) {
    PlayerManagement& player = buildConnection(root);
    player.isLobby = true;
    player.lobbyPlayer = avatarTemplate();
    root.add<LobbyPlayer>();
    root.add<ChatInterfacer>();
}

void buildGamePlayer(GameObject& root) {
    PlayerManagement& player = buildConnection(root);
    // AIPlayer takes the human's template, despite its name; the bot's goes into the next field.
    player.AIPlayer = humanTemplate();
    player.bot = botTemplate();
}

} // namespace

void registerPlayerObjects(TemplateLibrary& library) {
    library.add({"PlayerConnectLobby", buildLobbyPlayer});
    library.add({"PlayerConnect", buildGamePlayer});
}

} // namespace tf
