/*
 * Runs one ENet datagram socket: the constructor creates it, sets its options and binds it, and
 * each `receive` takes at most one waiting datagram.
 */
#include "engine/net/udp_socket.h"

#include <enet/enet.h>

#include <array>

namespace tf {

UdpSocket::UdpSocket() : UdpSocket(ENET_PORT_ANY) {}

UdpSocket::UdpSocket(std::uint16_t sharedPort) : handle_(enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM)) {
    enet_socket_set_option(handle_, ENET_SOCKOPT_NONBLOCK, 1);
    enet_socket_set_option(handle_, ENET_SOCKOPT_BROADCAST, 1);
    // Address reuse counts only if it is set before the bind; it is left off when any free port
    // will do.
    enet_socket_set_option(handle_, ENET_SOCKOPT_REUSEADDR, sharedPort != ENET_PORT_ANY);
    const ENetAddress address{ENET_HOST_ANY, sharedPort};
    enet_socket_bind(handle_, &address);
}

UdpSocket::~UdpSocket() {
    enet_socket_destroy(handle_);
}

std::uint16_t UdpSocket::port() const {
    ENetAddress address{};
    // The system is asked, since a bind to any port leaves the choice of number to it.
    return enet_socket_get_address(handle_, &address) == 0 ? address.port : 0;
}

void UdpSocket::send(const Endpoint& to, ByteView bytes) {
    const ENetAddress address{to.address.bits, to.port};
    const ENetBuffer buffer{const_cast<std::uint8_t*>(bytes.data()), bytes.size()};
    enet_socket_send(handle_, &address, &buffer, 1);
}

std::optional<Datagram> UdpSocket::receive() {
    std::array<std::uint8_t, ENET_PROTOCOL_MAXIMUM_MTU> space;
    ENetAddress sender{};
    ENetBuffer buffer{space.data(), space.size()};
    const int size = enet_socket_receive(handle_, &sender, &buffer, 1);
    // Nothing waiting and an error look the same to the caller.
    if (size <= 0) return std::nullopt;
    return Datagram{{{sender.host}, sender.port}, {space.begin(), space.begin() + size}};
}

} // namespace tf
