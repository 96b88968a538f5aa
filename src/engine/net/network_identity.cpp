/*
 * Binds an object's behaviours to a session and moves their fields in and out of message bodies.
 * `attach` lists the behaviours and their calls, after which messages find a behaviour by its
 * position and a call by its wire id; `detach` takes the object offline again. Positions must
 * agree between peers, so destroyed behaviours keep their entries and every loop skips them.
 */
#include "engine/net/network_identity.h"

#include "engine/net/network.h"
#include "engine/net/network_behaviour.h"
#include "engine/scene/game_object.h"

#include <algorithm>

namespace tf {

bool NetworkIdentity::partOfScene() const {
    return object().templateId().empty();
}

// `NetworkObjects` holds a plain pointer to this identity, which would dangle if a networked
// object went without notice.
void NetworkIdentity::destroyed() {
    if (netId_ != notNetworked) network().forget(*this);
}

void NetworkIdentity::attach(NetId id, bool onServer) {
    behaviours_.clear();
    for (const auto& component : object().components()) {
        if (auto* behaviour = dynamic_cast<NetworkBehaviour*>(component.get()))
            behaviours_.emplace_back(behaviour);
    }
    calls_.clear();
    for (const auto& behaviour : behaviours_) {
        for (RemoteCall* call : behaviour->calls_) declare(*behaviour, *call);
    }
    netId_ = id;
    isServer_ = onServer;
    // Comes after `declare`, which may throw on a clash of ids: until here the behaviours do not
    // yet count as networked.
    for (const auto& behaviour : behaviours_) behaviour->identity_ = this;
}

void NetworkIdentity::declare(NetworkBehaviour& behaviour, RemoteCall& call) {
    call.wireId_ = wireIdOf(behaviour.typeName(), call.name());
    // Wire ids are 16-bit hashes, so two different names can clash. `call` would then find only
    // the first of them.
    if (std::ranges::count(calls_, call.wireId(), &DeclaredCall::id) > 0) {
        throw std::logic_error("the wire id of " + std::string(call.name()) + " is taken on " +
                               object().name());
    }
    calls_.push_back({call.wireId(), behaviour, &call});
}

void NetworkIdentity::detach() {
    forgetChanges();
    netId_ = notNetworked;
    isServer_ = hasAuthority_ = false;
    owner_ = noConnection;
    for (const auto& behaviour : behaviours_) {
        if (behaviour) behaviour->identity_ = nullptr;
    }
}

void NetworkIdentity::setAuthority(bool granted) {
    // Granting what is already granted ends here, so the hooks run only on a real change. They
    // already see the new value of `hasAuthority`.
    if (std::exchange(hasAuthority_, granted) == granted) return;
    for (const auto& behaviour : behaviours_) {
        if (!behaviour) continue;
        behaviour->guarded([&] { granted ? behaviour->authorityGained() : behaviour->authorityLost(); });
    }
}

std::vector<const RemoteCall*> NetworkIdentity::calls() const {
    std::vector<const RemoteCall*> alive;
    for (const DeclaredCall& declared : calls_) {
        if (declared.behaviour) alive.push_back(declared.call);
    }
    return alive;
}

// An entry outlives its behaviour, so that a late message for a destroyed one yields null instead
// of passing for a malformed one.
const RemoteCall* NetworkIdentity::call(WireId id) const {
    const auto found = std::ranges::find(calls_, id, &DeclaredCall::id);
    if (found == calls_.end()) throw MalformedMessage("unknown method");
    return found->behaviour ? found->call : nullptr;
}

void NetworkIdentity::writeFields(Fields which, const SendBody& send) const {
    for (std::uint32_t index = 0; index < behaviours_.size(); ++index) {
        const auto& behaviour = behaviours_[index];
        if (!behaviour) continue;
        // With three fields `allFields` is (1 << 3) - 1 = 7. A behaviour without fields gives 0
        // and is left out even when all are asked for.
        const std::uint32_t bits = which == Fields::all ? behaviour->allFields() : behaviour->dirtyBits_;
        if (bits == 0) continue;
        ByteWriter body;
        body.varint(netId_);
        body.varint(index);
        behaviour->writeFields(body, bits);
        send(body.view());
    }
}

void NetworkIdentity::forgetChanges() {
    for (const auto& behaviour : behaviours_) {
        if (behaviour) behaviour->dirtyBits_ = 0;
    }
}

// Expects the object's id, which `writeFields` puts first, to have been read already.
void NetworkIdentity::readFields(MessageReader& in) {
    const std::uint32_t index = in.varint();
    if (index >= behaviours_.size()) throw MalformedMessage("unknown behaviour");
    if (behaviours_[index]) behaviours_[index]->readFields(in);
}

} // namespace tf
