#pragma once

#include "engine/net/publisher.h"
#include "engine/net/transport.h"

namespace tf {

class Game;
class MessageReader;

/// The receiving half of a server: admits clients, runs their commands and clears up after them.
class Server final {
public:
    Server(Game& game, Transport& transport, NetworkObjects& objects);

    Publisher& publisher() { return publisher_; }

    void receive();
    /// Drops the sender if the packet is malformed.
    void handlePacket(ConnectionId sender, ByteView packet);
    /// Puts the objects that the scene built on the network.
    void adoptSceneObjects();

private:
    void admit(ConnectionId caller, std::uint32_t version);
    std::optional<CloseReason> objectionTo(std::uint32_t version) const;
    void handle(ConnectionId sender, const Message& message);
    void partWith(ConnectionId client, CloseReason reason);

    Game& game_;
    Transport& transport_;
    NetworkObjects& objects_;
    Publisher publisher_;
};

} // namespace tf
