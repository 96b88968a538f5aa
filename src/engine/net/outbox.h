#pragma once

#include "engine/net/connection.h"
#include "engine/net/protocol.h"

namespace tf {

class Transport;

/// Gathers a frame's messages to one connection into as few packets as will hold them.
class Outbox final {
public:
    Outbox(Transport& transport, ConnectionId to) : transport_(&transport), to_(to) {}

    void add(const Message& message);
    /// Hands what is gathered to the transport.
    void post();

private:
    Transport* transport_;
    ConnectionId to_;
    ByteWriter packet_;
};

} // namespace tf
