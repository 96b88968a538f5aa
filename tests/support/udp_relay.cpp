/*
 * Passes datagrams between a server and one client through a single socket. step takes in what has
 * arrived, accept counts it and either drops it or queues it with a due time, and step sends on
 * what is due. What accept lets through also enters a short history, from which the damaged copies
 * and the replays are taken.
 */
#include "support/udp_relay.h"

namespace tf {
namespace {

constexpr std::size_t recentDatagrams = 64;
constexpr int maxFlippedBits = 3;
constexpr int bitsPerByte = 8;

enum class Damage { flipped, truncated, replayed, kinds };

} // namespace

UdpRelay::UdpRelay(std::uint16_t serverPort, unsigned seed)
    : server_{IpAddress::loopback(), serverPort}, random_(seed) {}

void UdpRelay::step(float dt) {
    now_ += dt;
    while (auto datagram = socket_.receive()) accept(std::move(*datagram));
    // Only the front is looked at, so datagrams leave in the order they came: if the delay is
    // lowered, a later one still waits behind those before it.
    for (; !held_.empty() && held_.front().due <= now_; held_.pop_front()) {
        socket_.send(held_.front().to, held_.front().bytes);
    }
}

void UdpRelay::accept(Datagram datagram) {
    const bool down = datagram.sender == server_;
    if (down) {
        bytesDown_ += datagram.bytes.size();
        ++datagramsDown_;
    } else {
        // Whoever is not the server counts as the client, and the latest such sender gets the
        // answers.
        client_ = datagram.sender;
        ++datagramsUp_;
    }
    // The counters have moved by now, so lost datagrams count as sent.
    if (cut || std::bernoulli_distribution(loss)(random_)) return;
    const Endpoint to = down ? client_ : server_;
    // Copies the bytes, so it has to come before the next line moves them away.
    remember(to, datagram.bytes);
    held_.push_back({now_ + delay, to, std::move(datagram.bytes)});
}

void UdpRelay::remember(const Endpoint& to, const Bytes& bytes) {
    recent_.push_back({now_, to, bytes});
    if (recent_.size() > recentDatagrams) recent_.pop_front();
}

void UdpRelay::sendDamagedCopies(int count) {
    // With an empty history, size() - 1 below would wrap round to a huge index.
    if (recent_.empty()) return;
    std::uniform_int_distribution<std::size_t> pick(0, recent_.size() - 1);
    for (int i = 0; i < count; ++i) {
        const Held& original = recent_[pick(random_)];
        socket_.send(original.to, damaged(original.bytes));
    }
}

void UdpRelay::replayToClient() {
    std::vector<const Held*> down;
    for (const Held& original : recent_) {
        if (original.to == client_) down.push_back(&original);
    }
    if (down.empty()) return;
    const Held& chosen = *down[replays_++ % down.size()];
    socket_.send(chosen.to, chosen.bytes);
}

Bytes UdpRelay::damaged(Bytes bytes) {
    const auto kind = static_cast<Damage>(
        std::uniform_int_distribution<int>(0, static_cast<int>(Damage::kinds) - 1)(random_));
    if (kind == Damage::replayed || bytes.empty()) return bytes;
    if (kind == Damage::truncated) {
        // At least one byte goes, and possibly all of them.
        bytes.resize(std::uniform_int_distribution<std::size_t>(0, bytes.size() - 1)(random_));
        return bytes;
    }
    std::uniform_int_distribution<std::size_t> bit(0, bytes.size() * bitsPerByte - 1);
    for (int flips = std::uniform_int_distribution<int>(1, maxFlippedBits)(random_); flips > 0; --flips) {
        // Bit 19, for example, is bit 3 of byte 2, which the mask 8 flips.
        const std::size_t chosen = bit(random_);
        bytes[chosen / bitsPerByte] ^= static_cast<std::uint8_t>(1u << (chosen % bitsPerByte));
    }
    return bytes;
}

} // namespace tf
