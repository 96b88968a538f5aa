#include "engine/net/datagram_integrity.h"

#include <cstring>

namespace tf {
namespace {

constexpr std::size_t peerIdBytes = sizeof(enet_uint16);
/// How far ahead of the last count taken a datagram may be: more than a peer sends in the fifteen seconds
/// of silence after which a link is given up, resends included.
constexpr std::uint64_t countsAhead = 4096;
/// How far behind one may come, for a datagram that the network overtook with later ones.
constexpr std::uint64_t countsBehind = 64;

/// The seal of the host whose datagrams the library is handling on this thread. The library's checksum
/// hook takes no context, so there is no other way to reach it.
thread_local DatagramSeal* current = nullptr;

/// The library puts the checksum right after the header, whose length depends on a flag in its first word.
std::size_t checksumOffset(const enet_uint8* data) {
    enet_uint16 peerWord = 0;
    std::memcpy(&peerWord, data, peerIdBytes);
    peerWord = ENET_NET_TO_HOST_16(peerWord);
    return (peerWord & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) != 0 ? sizeof(ENetProtocolHeader) : peerIdBytes;
}

bool connected(const ENetPeer& peer) {
    return peer.state != ENET_PEER_STATE_DISCONNECTED && peer.state != ENET_PEER_STATE_ZOMBIE;
}

/// What the seal adds to the plain checksum for one count of one direction of one connection.
enet_uint32 mark(enet_uint32 connectId, bool fromListener, std::uint64_t count) {
    std::uint64_t x = (static_cast<std::uint64_t>(connectId) << 1 | (fromListener ? 1 : 0)) ^
                      (count * 0x9e3779b97f4a7c15ull);
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdull;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ull;
    x ^= x >> 33;
    return static_cast<enet_uint32>(x) | 1u; // Never 0, which would leave a plain checksum standing.
}

} // namespace

DatagramSeal::DatagramSeal(ENetHost& host, bool listening) : host_(host), listening_(listening) {
    host_.checksum = seal;
}

DatagramSeal::~DatagramSeal() {
    if (current == this) current = nullptr;
}

void DatagramSeal::takeOver() {
    current = this;
}

/// On receiving, the library checks again what `judge` has let through, and is told what it carries.
enet_uint32 DatagramSeal::seal(const ENetBuffer* buffers, std::size_t bufferCount) {
    if (current == nullptr) return enet_crc32(buffers, bufferCount);
    if (bufferCount == 1 && buffers[0].data == current->host_.receivedData) return current->acceptedChecksum_;
    return current->sealOutgoing(buffers, bufferCount);
}

/// The library has put the connection's id where the checksum goes, or 0 while there is none yet.
enet_uint32 DatagramSeal::sealOutgoing(const ENetBuffer* buffers, std::size_t bufferCount) {
    const enet_uint32 plain = enet_crc32(buffers, bufferCount);
    const auto* header = static_cast<const enet_uint8*>(buffers[0].data);
    enet_uint32 connectId = 0;
    std::memcpy(&connectId, header + checksumOffset(header), sizeof connectId);
    if (connectId == 0) return plain;
    return plain ^ mark(connectId, listening_, ++sent_[connectId]);
}

DatagramSeal::Verdict DatagramSeal::judge() {
    enet_uint8* const data = host_.receivedData;
    const std::size_t size = host_.receivedDataLength;
    if (size < peerIdBytes) return Verdict::damaged;
    const std::size_t checksumAt = checksumOffset(data);
    if (size < checksumAt + sizeof(enet_uint32)) return Verdict::damaged;

    enet_uint16 peerWord = 0;
    std::memcpy(&peerWord, data, peerIdBytes);
    const unsigned peerIndex =
        ENET_NET_TO_HOST_16(peerWord) & ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK);
    enet_uint32 connectId = 0;
    if (peerIndex != ENET_PROTOCOL_MAXIMUM_PEER_ID) {
        if (peerIndex >= host_.peerCount) return Verdict::damaged;
        const ENetPeer& peer = host_.peers[peerIndex];
        if (!connected(peer)) return Verdict::intact;
        connectId = peer.connectID;
    }

    // The checksum is taken with the connection's id in its own place, as the sender took it.
    enet_uint32 carried = 0;
    std::memcpy(&carried, data + checksumAt, sizeof carried);
    std::memcpy(data + checksumAt, &connectId, sizeof connectId);
    const ENetBuffer whole{data, size};
    const enet_uint32 residue = carried ^ enet_crc32(&whole, 1);
    std::memcpy(data + checksumAt, &carried, sizeof carried);

    const Verdict verdict =
        connectId == 0 ? (residue == 0 ? Verdict::intact : Verdict::damaged) : judgeFrom(connectId, residue);
    if (verdict == Verdict::intact) acceptedChecksum_ = carried;
    return verdict;
}

DatagramSeal::Verdict DatagramSeal::judgeFrom(enet_uint32 connectId, enet_uint32 residue) {
    Window& window = heard_[connectId];
    const bool fromListener = !listening_;
    for (std::uint64_t count = window.highest + 1; count <= window.highest + countsAhead; ++count) {
        if (mark(connectId, fromListener, count) != residue) continue;
        const std::uint64_t shift = count - window.highest;
        window.seen = shift >= countsBehind ? 0 : window.seen << shift;
        window.seen |= 1; // The lowest bit stands for the highest count.
        window.highest = count;
        return Verdict::intact;
    }
    const std::uint64_t oldest = window.highest >= countsBehind ? window.highest - countsBehind + 1 : 1;
    for (std::uint64_t count = window.highest; count >= oldest && count > 0; --count) {
        if (mark(connectId, fromListener, count) != residue) continue;
        const std::uint64_t bit = 1ull << (window.highest - count);
        if ((window.seen & bit) != 0) return Verdict::replayed;
        window.seen |= bit;
        return Verdict::intact;
    }
    return Verdict::damaged;
}

} // namespace tf
