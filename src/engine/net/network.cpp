/*
 * Runs one session at a time, as host or as client, and winds it down again. `receive` moves a
 * client from name lookup to connection to welcome and takes in messages; `send` posts what is new
 * and then carries out a requested stop. A failure therefore only sets `stopRequested_`, and the
 * session's objects stay alive until the next `send`. After a stop the transport lives on in
 * `leaving_` for a short while, so that the goodbyes can get through.
 */
#include "engine/net/network.h"

#include "engine/core/log.h"
#include "engine/game.h"
#include "engine/net/client.h"
#include "engine/net/host_lookup.h"
#include "engine/net/network_error_handler.h"
#include "engine/net/network_identity.h"
#include "engine/net/server.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace tf {
namespace {

constexpr float maxCallingSeconds = 4.5f;
constexpr float maxLeavingSeconds = 2.0f;

} // namespace

Network::Network(Game& game) : game_(game) {}

Network::~Network() {
    for (NetworkIdentity* identity : objects_.all()) objects_.remove(*identity);
}

bool Network::startHost() {
    if (active()) return false;
    leaving_.reset(); // It may hold the port.
    transport_ = Transport::listen(port, maxConnections);
    if (!transport_) {
        reportError("Port " + std::to_string(port) + " is in use. Choose another one on the Host page.");
        return false;
    }
    // Takes over the port that the transport reports, so that the log names the one in use.
    port = transport_->port();
    log::info("Hosting on port {}", port);
    server_ = std::make_unique<Server>(game_, *transport_, objects_);
    // The server must stand before `playerJoined` is emitted: LobbyManager answers by spawning the
    // host's player, and `spawn` does nothing without a server.
    server_->adoptSceneObjects();
    playerJoined.emit(hostConnection);
    return true;
}

void Network::startClient() {
    if (active()) return;
    lookup_ = std::make_unique<HostLookup>(address);
    callingSeconds_ = 0.0f;
    rejoining_ = false;
}

void Network::rejoin() {
    if (active()) return;
    startClient();
    // Comes after `startClient`, which clears the flag.
    rejoining_ = true;
}

// A host counts as connected from the start, a client only once it is welcomed, so the time limit
// in `watchClient` covers the wait for the welcome too.
bool Network::clientConnected() const {
    return server_ || (client_ && client_->welcomed());
}

std::vector<ConnectionId> Network::connections() const {
    if (!server_) return {};
    std::vector<ConnectionId> ids = server_->publisher().clients();
    ids.insert(ids.begin(), hostConnection);
    return ids;
}

void Network::spawn(GameObject& object, ConnectionId owner) {
    if (!server_) return;
    NetworkIdentity& identity = *object.get<NetworkIdentity>();
    // An object that is already on the server is left alone. The object must carry a
    // NetworkIdentity, as the pointer is not tested.
    if (!identity.isServer()) publisher().spawn(identity, owner);
}

void Network::assignAuthority(GameObject& object, ConnectionId owner) {
    NetworkIdentity& identity = *object.get<NetworkIdentity>();
    if (identity.isServer()) publisher().setOwner(identity, owner);
}

void Network::reportError(const std::string& text) {
    if (errorHandler) return errorHandler->ErrorSend(text);
    log::warn("{}", text);
}

void Network::sendDatagram(const Endpoint& to, ByteView bytes) {
    if (server_) transport_->sendDatagram(to, bytes);
}

Publisher& Network::publisher() {
    return server_->publisher();
}

void Network::forget(NetworkIdentity& identity) {
    // The publisher is told while the identity is still registered.
    if (server_) publisher().noteDestroyed(identity);
    objects_.remove(identity);
}

void Network::receive(float dt) {
    if (leaving_) linger(dt);
    // Once a stop is requested no more messages are taken in, though an earlier transport still
    // gets its time above.
    if (stopRequested_) return;
    if (lookup_ && lookup_->done()) dial();
    if (transport_) transport_->advance(dt);
    meaningless_.report(game_.clock().now());
    if (server_) return server_->receive();
    if (client_) client_->receive();
    if (active()) watchClient(dt);
}

void Network::dial() {
    const std::optional<IpAddress> found = lookup_->address();
    // The lookup stays in place on failure and is cleared by `finishStop`.
    if (!found) return fail(CloseReason::unknownHost);
    transport_ = Transport::connect({*found, port}, protocolVersion);
    if (!transport_) return fail(CloseReason::noAnswer);
    client_ = std::make_unique<Client>(game_, *transport_, objects_);
    lookup_.reset();
}

void Network::watchClient(float dt) {
    if (client_ && client_->failure()) return fail(*client_->failure());
    if (clientConnected()) return;
    callingSeconds_ += dt;
    // The clock starts in `startClient` and is not reset by `dial`: a lookup of 3 s leaves 1.5 s
    // for the connection and the welcome. A lookup that is still there means that the name was
    // never resolved.
    if (callingSeconds_ > maxCallingSeconds) fail(lookup_ ? CloseReason::unknownHost : CloseReason::noAnswer);
}

/// Whoever was leaving anyway has nothing to be told.
void Network::fail(CloseReason reason) {
    // The first reason wins. Should `dial` fail in the same call in which the time runs out, the
    // second `fail` ends here and the player gets one message.
    if (std::exchange(stopRequested_, true)) return;
    const bool unanswered = reason == CloseReason::noAnswer || reason == CloseReason::unknownHost;
    // When rejoining, the address belonged to a host that this peer had been with, so silence
    // means that it is gone, not that the address is wrong.
    if (rejoining_ && unanswered) reason = CloseReason::hostLeft;
    log::warn("{}", describe(reason));
    clientError.emit(std::string(describe(reason)));
}

void Network::send() {
    if (server_) publisher().post();
    if (client_) client_->post();
    if (transport_) transport_->flush();
    // The stop comes after the flush, so the frame's last messages are handed over before the
    // goodbye. The flag is cleared first, so a stop requested by a `stopped` handler is kept for
    // the next `send`.
    if (std::exchange(stopRequested_, false)) finishStop();
}

void Network::finishStop() {
    // `server_` decides which reason is sent, so this must precede its reset below.
    if (transport_) transport_->closeAll(server_ ? CloseReason::hostStopped : CloseReason::left);
    objects_.releaseAll();
    server_.reset();
    client_.reset();
    lookup_.reset();
    // Server and client were built on this transport and are gone by now, so it can be handed on.
    leaving_ = std::move(transport_);
    leavingSeconds_ = 0.0f;
    matchRunning = false;
    // Emitted last, so that handlers such as `LobbyManager::returnToLobby` find the session
    // already cleared.
    stopped.emit();
}

void Network::linger(float dt) {
    // Whatever still arrives, a late caller included, only gets its connection closed.
    leaving_->advance(dt);
    while (const auto event = leaving_->poll()) leaving_->close(event->connection, CloseReason::hostStopped);
    leavingSeconds_ += dt;
    // A partner that never confirms holds the transport, and with it perhaps the port, for little
    // more than 2 s.
    if (leaving_->idle() || leavingSeconds_ > maxLeavingSeconds) leaving_.reset();
}

void Network::sceneLoaded() {
    if (client_) client_->sceneLoaded();
    if (!server_) return;
    // The scene is announced before its objects are adopted, and `sceneShared` comes last because
    // LobbyManager then spawns a player for every connection in the new scene.
    publisher().announceScene(game_.scene().name());
    server_->adoptSceneObjects();
    sceneShared.emit();
}

} // namespace tf
