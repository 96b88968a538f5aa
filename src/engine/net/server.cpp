#include "engine/net/server.h"

#include "engine/core/log.h"
#include "engine/game.h"
#include "engine/net/network.h"
#include "engine/net/network_identity.h"
#include "engine/net/remote_call.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace tf {

Server::Server(Game& game, Transport& transport, NetworkObjects& objects)
    : game_(game), transport_(transport), objects_(objects), publisher_(transport, objects) {}

void Server::receive() {
    while (const auto event = transport_.poll()) {
        switch (event->kind) {
        case TransportEvent::Kind::opened: admit(event->connection, event->version); break;
        case TransportEvent::Kind::packet: handlePacket(event->connection, event->packet); break;
        case TransportEvent::Kind::closed: partWith(event->connection, event->reason); break;
        }
    }
}

void Server::adoptSceneObjects() {
    for (const auto& identity : game_.scene().all<NetworkIdentity>()) {
        if (identity->partOfScene() && !identity->isServer()) publisher_.spawn(*identity, noConnection);
    }
}

void Server::admit(ConnectionId caller, std::uint32_t version) {
    if (const auto objection = objectionTo(version)) return transport_.close(caller, *objection);
    log::info("Admitted connection {}", caller);
    publisher_.addClient(caller, game_.scene().name());
    game_.network().playerJoined.emit(caller);
}

std::optional<CloseReason> Server::objectionTo(std::uint32_t version) const {
    const Network& network = game_.network();
    if (version != protocolVersion) return CloseReason::otherVersion;
    if (network.matchRunning) return CloseReason::matchRunning;
    if (network.connectionCount() >= network.maxConnections) return CloseReason::serverFull;
    return std::nullopt;
}

void Server::handlePacket(ConnectionId sender, ByteView packet) {
    try {
        for (ByteReader in(packet); !in.atEnd();) handle(sender, readMessage(in));
    } catch (const MalformedMessage& fault) {
        log::warn("Dropping connection {}: {}", sender, fault.what());
        transport_.close(sender, CloseReason::malformed);
        partWith(sender, CloseReason::malformed);
    }
}

/// An honest client may well name an object that was just destroyed or handed to another.
void Server::handle(ConnectionId sender, const Message& message) {
    const bool isCommand = message.kind == MessageKind::command;
    if (!isCommand && message.kind != MessageKind::call) throw MalformedMessage("not a client's message");

    MessageReader in(message.body, objects_);
    const NetworkIdentity* target = objects_.find(in.varint());
    const RemoteCall* call = target ? target->call(in.word()) : nullptr;
    if (!call) return;
    if (call->sender() == Sender::server) return log::warn("RPC {} called on server.", call->name());
    if (isCommand && call->sender() == Sender::owner && target->owner() == sender) call->receive(in);
}

void Server::partWith(ConnectionId client, CloseReason reason) {
    publisher_.removeClient(client);
    for (NetworkIdentity* identity : objects_.all()) {
        if (identity->owner() != client) continue;
        if (identity->partOfScene()) {
            publisher_.setOwner(*identity, noConnection);
        } else {
            identity->object().destroy();
        }
    }
    if (reason == CloseReason::left) return;
    const bool damaged = reason == CloseReason::malformed;
    game_.network().serverError.emit(
        damaged ? "was dropped because of a damaged message." : "lost the connection.", client);
}

} // namespace tf
