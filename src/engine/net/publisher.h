#pragma once

#include "engine/net/outbox.h"

#include <map>
#include <set>

namespace tf {

class NetworkIdentity;
class NetworkObjects;

/// The sending half of a server: keeps every client's copies of the objects up to date.
///
/// New objects and changed fields wait until the frame's end or the next call, whichever comes first. So
/// what is set just after a spawn arrives with the object, and a call never overtakes a field.
class Publisher final {
public:
    Publisher(Transport& transport, NetworkObjects& objects) : transport_(transport), objects_(objects) {}

    /// Brings a newcomer up to date, and keeps it so.
    void addClient(ConnectionId client, std::string_view sceneName);
    void removeClient(ConnectionId client) { outboxes_.erase(client); }
    std::vector<ConnectionId> clients() const;

    void spawn(NetworkIdentity& identity, ConnectionId owner);
    void setOwner(NetworkIdentity& identity, ConnectionId owner);
    void noteChange(const NetworkIdentity& identity);
    void noteDestroyed(const NetworkIdentity& identity);
    void callClients(NetId object, WireId method, ByteView arguments);
    void announceScene(std::string_view sceneName);

    /// Hands the frame's messages to the transport.
    void post();

private:
    void catchUp();
    void introduce(const std::vector<NetworkIdentity*>& identities, ConnectionId client);
    void tellAuthority(ConnectionId client, NetId object, bool granted);
    void tellAll(const Message& message);

    Transport& transport_;
    NetworkObjects& objects_;
    std::map<ConnectionId, Outbox> outboxes_;
    std::set<NetId> unannounced_;
    std::set<NetId> changed_;
    NetId lastId_ = notNetworked;
};

} // namespace tf
