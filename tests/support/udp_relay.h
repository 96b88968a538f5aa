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

    std::uint16_t port() const { return socket_.port(); }
    /// Call once a frame.
    void step(float dt);
    /// UDP payload that the server has sent toward the client.
    std::size_t bytesDown() const { return bytesDown_; }

private:
    struct Held {
        double due;
        Endpoint to;
        Bytes bytes;
    };

    void accept(Datagram datagram);

    UdpSocket socket_;
    Endpoint server_;
    Endpoint client_;
    std::deque<Held> held_;
    std::mt19937 random_;
    double now_ = 0.0;
    std::size_t bytesDown_ = 0;
};

} // namespace tf
