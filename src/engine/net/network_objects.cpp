/*
 * Maps ids to the identities taking part in a session and keeps both sides in step: an entry is
 * made only once `attach` has succeeded, and removal also detaches the identity.
 */
#include "engine/net/network_objects.h"

#include "engine/net/network_identity.h"
#include "engine/scene/game_object.h"

namespace tf {

void NetworkObjects::add(NetworkIdentity& identity, NetId id, bool onServer) {
    identity.attach(id, onServer);
    byId_[id] = &identity;
}

void NetworkObjects::remove(NetworkIdentity& identity) {
    // The id is needed before `detach`, which resets it.
    byId_.erase(identity.netId());
    identity.detach();
}

void NetworkObjects::releaseAll() {
    // `all` returns a list of its own, so `remove` may erase from the map during the loop.
    for (NetworkIdentity* identity : all()) {
        remove(*identity);
        if (!identity->partOfScene()) identity->object().destroy();
    }
}

NetworkIdentity* NetworkObjects::find(NetId id) const {
    const auto found = byId_.find(id);
    return found == byId_.end() ? nullptr : found->second;
}

std::vector<NetworkIdentity*> NetworkObjects::all() const {
    std::vector<NetworkIdentity*> identities;
    for (const auto& [id, identity] : byId_) identities.push_back(identity);
    return identities;
}

} // namespace tf
