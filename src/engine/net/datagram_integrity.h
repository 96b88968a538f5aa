#pragma once

#include <enet/enet.h>

#include <cstdint>
#include <map>

namespace tf {

/// Seals every datagram that a transport sends with a checksum over its bytes, the connection's random id,
/// the direction and a count that only grows, so that a damaged, cut or foreign copy cannot pass for one of
/// the partner's, and an old one is never taken again. The count is not carried: the receiver finds it a
/// little ahead of the last that it took, which costs the checksum a few of its bits.
class DatagramSeal final {
public:
    enum class Verdict { intact, damaged, replayed };

    /// `listening`: this end took the call, rather than made it.
    DatagramSeal(ENetHost& host, bool listening);
    ~DatagramSeal();
    DatagramSeal(const DatagramSeal&) = delete;
    DatagramSeal& operator=(const DatagramSeal&) = delete;

    /// The library's checksum hook has no room for a context, so this seal tells it whose datagrams it is
    /// about to handle. Call before each call into the library for this host.
    void takeOver();

    /// The datagram that the host has just received. Datagrams for a peer that is not connected are left
    /// to the library, which ignores them anyway: late resends after a goodbye are not damage.
    Verdict judge();

private:
    /// The last counts taken from one connection: the highest, and which of the 64 below it came.
    struct Window {
        std::uint64_t highest = 0;
        std::uint64_t seen = 0;
    };

    static enet_uint32 seal(const ENetBuffer* buffers, std::size_t bufferCount);
    enet_uint32 sealOutgoing(const ENetBuffer* buffers, std::size_t bufferCount);
    Verdict judgeFrom(enet_uint32 connectId, enet_uint32 residue);

    ENetHost& host_;
    bool listening_;
    std::map<enet_uint32, std::uint64_t> sent_;
    std::map<enet_uint32, Window> heard_;
    /// What the library will find when it checks the datagram that `judge` has just let through.
    enet_uint32 acceptedChecksum_ = 0;
};

} // namespace tf
