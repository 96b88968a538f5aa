#include "engine/net/held_acknowledgements.h"

namespace tf {
namespace {

/// Moves the whole of `from` in front of what `to` holds.
void moveAll(ENetList& from, ENetList& to) {
    if (enet_list_empty(&from)) return;
    enet_list_move(enet_list_begin(&to), enet_list_front(&from), enet_list_back(&from));
}

void freeAll(ENetList& list) {
    while (!enet_list_empty(&list)) enet_free(enet_list_remove(enet_list_begin(&list)));
}

/// A peer that was reset, or that has since taken a new call, must not get the old connection's answers.
bool sameConnection(const ENetPeer& peer, enet_uint32 connectId) {
    return peer.state != ENET_PEER_STATE_DISCONNECTED && peer.state != ENET_PEER_STATE_ZOMBIE &&
           peer.connectID == connectId;
}

} // namespace

HeldAcknowledgements::HeldAcknowledgements(std::span<ENetPeer> peers) : peers_(peers), held_(peers.size()) {
    for (Held& held : held_) enet_list_clear(&held.acknowledgements);
}

HeldAcknowledgements::~HeldAcknowledgements() {
    for (Held& held : held_) freeAll(held.acknowledgements);
}

void HeldAcknowledgements::hold() {
    for (std::size_t i = 0; i < peers_.size(); ++i) {
        held_[i].connectId = peers_[i].connectID;
        moveAll(peers_[i].acknowledgements, held_[i].acknowledgements);
    }
}

void HeldAcknowledgements::release() {
    for (std::size_t i = 0; i < peers_.size(); ++i) {
        ENetList& held = held_[i].acknowledgements;
        if (sameConnection(peers_[i], held_[i].connectId)) {
            moveAll(held, peers_[i].acknowledgements);
        } else {
            freeAll(held);
        }
    }
}

} // namespace tf
