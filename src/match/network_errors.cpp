/*
 * Turns failures, in whichever form they are reported, into text for one message dialog. Two
 * signals connected at the start bring in the client's and the server's errors. Those of the
 * server concern a player, so they are also logged and sent to the party's chat.
 */
#include "match/network_errors.h"

#include "engine/core/log.h"
#include "engine/net/network.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "fighter/sync_name.h"
#include "frontend/panels.h"
#include "match/chat_interfacer.h"
#include "match/player_management.h"

namespace tf {

void NetworkErrors::start() {
    network().clientError.connect(*this, &NetworkErrors::ShowError);
    network().serverError.connect(*this, &NetworkErrors::tellOfPlayer);
}

void NetworkErrors::tellOfPlayer(const std::string& fate, ConnectionId connection) {
    const std::string line = nameOf(connection) + " " + fate;
    log::warn("{}", line);
    ShowError(line);
    // The line goes straight to the Rpc, without the command that a typed chat line passes
    // through.
    if (const auto chat = ChatInterfacer::own(scene())) chat->RpcRecieveChat(line);
}

/// The connection's objects are still there until the end of the frame in which it ended.
std::string NetworkErrors::nameOf(ConnectionId connection) const {
    // Names held by PlayerManagement come first and SyncName is the fallback. Empty names are
    // passed over in both.
    for (const auto& player : scene().all<PlayerManagement>()) {
        if (player->owner() == connection && !player->playerName->empty()) return player->playerName;
    }
    for (const auto& tag : scene().all<SyncName>()) {
        if (tag->owner() == connection && !tag->playerName->empty()) return tag->playerName;
    }
    return "A player";
}

void NetworkErrors::ShowError(const std::string& msg) {
    showMessage(scene(), "ERROR", "Network Error! INFO: " + msg);
}

void NetworkErrors::Error(const std::string& message, ConnectionId connection) {
    ShowError(message + " Code: " + std::to_string(connection));
}

// The order of the arguments selects the wording: this one gives "Connection 7 timed out", the
// overload above "timed out Code: 7".
void NetworkErrors::Error(ConnectionId connection, const std::string& message) {
    ShowError("Connection " + std::to_string(connection) + " " + message);
}

void NetworkErrors::Error(std::errc socketError) {
    ShowError(std::make_error_code(socketError).message());
}

void NetworkErrors::Error(ConnectionId connection, std::errc socketError) {
    Error(std::make_error_code(socketError).message(), connection);
}

void NetworkManagerOverride::ErrorSend(const std::string& text) {
    NetworkErrorHandler::ErrorSend(text);
    // Relies on a NetworkErrors component on the same object.
    object().get<NetworkErrors>()->ShowError(text);
}

} // namespace tf
