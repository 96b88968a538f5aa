#include "support/udp_relay.h"

namespace tf {

UdpRelay::UdpRelay(std::uint16_t serverPort, unsigned seed)
    : server_{IpAddress::loopback(), serverPort}, random_(seed) {}

void UdpRelay::step(float dt) {
    now_ += dt;
    while (auto datagram = socket_.receive()) accept(std::move(*datagram));
    for (; !held_.empty() && held_.front().due <= now_; held_.pop_front()) {
        socket_.send(held_.front().to, held_.front().bytes);
    }
}

void UdpRelay::accept(Datagram datagram) {
    const bool down = datagram.sender == server_;
    if (down) {
        bytesDown_ += datagram.bytes.size();
    } else {
        client_ = datagram.sender;
    }
    if (std::bernoulli_distribution(loss)(random_)) return;
    held_.push_back({now_ + delay, down ? client_ : server_, std::move(datagram.bytes)});
}

} // namespace tf
