#pragma once

#include "engine/net/bytes.h"
#include "engine/net/connection.h"
#include "engine/net/endpoint.h"

#include <memory>
#include <optional>

namespace tf {

constexpr std::size_t maxPacketBytes = 64 * 1024;

struct TransportEvent {
    enum class Kind { opened, packet, closed };

    Kind kind;
    ConnectionId connection;
    std::uint32_t version = 0; ///< Opened: what the caller said it speaks.
    Bytes packet;
    CloseReason reason = CloseReason::lost;
};

/// Reliable, ordered packets over one UDP socket. Resending and time-outs follow the time given to
/// `advance`, which the game takes from the wall clock that it is handed: a test drives it, and a slow
/// frame counts in full.
class Transport final {
public:
    /// Null when the port is taken. Port 0 picks a free one.
    static std::unique_ptr<Transport> listen(std::uint16_t port, int maxConnections);
    /// Null when there is no socket to be had.
    static std::unique_ptr<Transport> connect(const Endpoint& server, std::uint32_t version);
    ~Transport();

    std::uint16_t port() const;
    void advance(float dt);
    std::optional<TransportEvent> poll();

    /// Queues a packet until `flush`.
    void send(ConnectionId to, ByteView packet);
    void flush();
    /// Sends a bare datagram from this transport's port.
    void sendDatagram(const Endpoint& to, ByteView bytes);

    /// Says goodbye after what is already queued. The connection gives no further events.
    void close(ConnectionId connection, CloseReason reason);
    void closeAll(CloseReason reason);
    /// Whether nobody is left, goodbyes included.
    bool idle() const;
    /// Received datagrams that were damaged, cut short or not meant for this transport, and so ignored.
    std::uint64_t damagedDatagrams() const;
    /// Received datagrams that were taken once already, and so ignored. They are no sign of life.
    std::uint64_t replayedDatagrams() const;

private:
    struct State;
    explicit Transport(std::unique_ptr<State> state);

    std::unique_ptr<State> state_;
};

} // namespace tf
