#pragma once

#include "engine/net/bytes.h"
#include "engine/net/endpoint.h"

#include <optional>

namespace tf {

struct Datagram {
    Endpoint sender;
    Bytes bytes;
};

/// A datagram socket that never blocks and may broadcast. One that could not be opened stays silent.
class UdpSocket final {
public:
    /// On any free port.
    UdpSocket();
    /// On a port that other programs may listen on too; each of them gets every broadcast.
    explicit UdpSocket(std::uint16_t sharedPort);
    ~UdpSocket();
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;

    /// 0 when the socket could not be opened.
    std::uint16_t port() const;
    void send(const Endpoint& to, ByteView bytes);
    std::optional<Datagram> receive();

private:
    int handle_;
};

} // namespace tf
