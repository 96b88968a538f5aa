#include "engine/net/datagram_integrity.h"

#include <cstring>

namespace tf {
namespace {

constexpr std::size_t peerIdBytes = sizeof(enet_uint16);

/// The library puts the checksum right after the header, whose length depends on a flag in its first word.
std::size_t headerBytes(enet_uint16 peerWord) {
    return (peerWord & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) != 0 ? sizeof(ENetProtocolHeader) : peerIdBytes;
}

bool connected(const ENetPeer& peer) {
    return peer.state != ENET_PEER_STATE_DISCONNECTED && peer.state != ENET_PEER_STATE_ZOMBIE;
}

} // namespace

void signDatagrams(ENetHost& host) {
    host.checksum = enet_crc32;
}

bool receivedIntact(ENetHost& host) {
    enet_uint8* const data = host.receivedData;
    const std::size_t size = host.receivedDataLength;
    if (size < peerIdBytes) return false;
    enet_uint16 peerWord = 0;
    std::memcpy(&peerWord, data, peerIdBytes);
    peerWord = ENET_NET_TO_HOST_16(peerWord);
    const std::size_t checksumAt = headerBytes(peerWord);
    if (size < checksumAt + sizeof(enet_uint32)) return false;

    // The checksum is taken with the partner's connection id in its own place, as the sender took it.
    const unsigned peerIndex =
        peerWord & ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK);
    enet_uint32 seed = 0;
    if (peerIndex != ENET_PROTOCOL_MAXIMUM_PEER_ID) {
        if (peerIndex >= host.peerCount) return false;
        const ENetPeer& peer = host.peers[peerIndex];
        if (!connected(peer)) return true;
        seed = peer.connectID;
    }
    enet_uint32 carried = 0;
    std::memcpy(&carried, data + checksumAt, sizeof carried);
    std::memcpy(data + checksumAt, &seed, sizeof seed);
    const ENetBuffer whole{data, size};
    const bool intact = enet_crc32(&whole, 1) == carried;
    std::memcpy(data + checksumAt, &carried, sizeof carried);
    return intact;
}

} // namespace tf
