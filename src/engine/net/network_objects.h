#pragma once

#include "engine/net/protocol.h"

#include <map>

namespace tf {

class NetworkIdentity;

/// The networked objects of one peer, by id.
class NetworkObjects final {
public:
    void add(NetworkIdentity& identity, NetId id, bool onServer);
    void remove(NetworkIdentity& identity);
    /// Ends a session: spawned objects are destroyed, and those of the scene go back to being offline.
    void releaseAll();

    NetworkIdentity* find(NetId id) const;
    /// Oldest first.
    std::vector<NetworkIdentity*> all() const;
    std::size_t size() const { return byId_.size(); }

private:
    std::map<NetId, NetworkIdentity*> byId_;
};

} // namespace tf
