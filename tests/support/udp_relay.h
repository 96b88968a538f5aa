#pragma once

#include "engine/net/udp_socket.h"

#include <deque>
#include <random>

namespace tf {

/// A bad line between one client and a server on this machine. The client joins `port()`.
class UdpRelay final {
public:
    explicit UdpRelay(std::uint16_t serverPort, unsigned seed = 1);

    float delay = 0.0f; ///< Seconds of game time, each way.
    float loss = 0.0f;  ///< Share of the datagrams that never arrive, each way.
    bool cut = false;   ///< While set, nothing gets through either way.

    std::uint16_t port() const { return socket_.port(); }
    /// Call once a frame.
    void step(float dt);
    /// UDP payload that the server has sent toward the client.
    std::size_t bytesDown() const { return bytesDown_; }
    /// Datagrams that each end has sent toward the other.
    std::size_t datagramsDown() const { return datagramsDown_; }
    std::size_t datagramsUp() const { return datagramsUp_; }

    /// Sends copies of recent datagrams, each with a few bits flipped, cut short or unchanged, to the end
    /// that they were meant for. Each end takes them for its partner's, as the relay stands in for that.
    void sendDamagedCopies(int count);
    /// Sends the client one of the server's recent datagrams again, unchanged, even while the line is cut:
    /// the oldest that it has not been sent yet, or the oldest of all once each has been.
    void replayToClient();

private:
    struct Held {
        double due;
        Endpoint to;
        Bytes bytes;
    };

    void accept(Datagram datagram);
    void remember(const Endpoint& to, const Bytes& bytes);
    Bytes damaged(Bytes bytes);

    UdpSocket socket_;
    Endpoint server_;
    Endpoint client_;
    std::deque<Held> held_;
    std::deque<Held> recent_;
    std::mt19937 random_;
    double now_ = 0.0;
    std::size_t bytesDown_ = 0;
    std::size_t datagramsDown_ = 0;
    std::size_t datagramsUp_ = 0;
    std::size_t replays_ = 0;
};

} // namespace tf
