#pragma once

#include <enet/enet.h>

#include <span>
#include <vector>

namespace tf {

/// The library answers every received datagram at once with one of its own that carries nothing but
/// acknowledgements. Held here while the host receives, they go out with the frame's own data instead,
/// which saves a header and a checksum per answer and a datagram on the wire.
class HeldAcknowledgements final {
public:
    explicit HeldAcknowledgements(std::span<ENetPeer> peers);
    ~HeldAcknowledgements();
    HeldAcknowledgements(const HeldAcknowledgements&) = delete;
    HeldAcknowledgements& operator=(const HeldAcknowledgements&) = delete;

    /// Takes every peer's waiting acknowledgements out of the library's sight.
    void hold();
    /// Gives them back, ahead of any queued since, to the connection that they were held for.
    void release();

private:
    struct Held {
        ENetList acknowledgements;
        enet_uint32 connectId = 0;
    };

    std::span<ENetPeer> peers_;
    std::vector<Held> held_;
};

} // namespace tf
