#include "engine/net/publisher.h"

#include "engine/net/codec.h"
#include "engine/net/network_identity.h"
#include "engine/net/network_objects.h"
#include "engine/scene/game_object.h"

namespace tf {
namespace {

ByteWriter bodyAbout(NetId object) {
    ByteWriter body;
    body.varint(object);
    return body;
}

ByteWriter sceneBody(std::string_view sceneName) {
    ByteWriter body;
    body.text(sceneName);
    return body;
}

ByteWriter spawnBody(const NetworkIdentity& identity) {
    const GameObject& object = identity.object();
    ByteWriter body = bodyAbout(identity.netId());
    encode(body, identity.partOfScene());
    body.text(identity.partOfScene() ? object.name() : object.templateId());
    encode(body, object.position());
    encode(body, object.rotation());
    return body;
}

} // namespace

void Publisher::addClient(ConnectionId client, std::string_view sceneName) {
    catchUp();
    Outbox& outbox = outboxes_.try_emplace(client, transport_, client).first->second;
    outbox.add({MessageKind::welcome, sceneBody(sceneName).view()});
    introduce(objects_.all(), client);
}

std::vector<ConnectionId> Publisher::clients() const {
    std::vector<ConnectionId> ids;
    for (const auto& [id, outbox] : outboxes_) ids.push_back(id);
    return ids;
}

void Publisher::spawn(NetworkIdentity& identity, ConnectionId owner) {
    objects_.add(identity, ++lastId_, true);
    unannounced_.insert(identity.netId());
    setOwner(identity, owner);
}

void Publisher::setOwner(NetworkIdentity& identity, ConnectionId owner) {
    const ConnectionId previous = std::exchange(identity.owner_, owner);
    if (previous != owner && !unannounced_.contains(identity.netId())) {
        catchUp();
        tellAuthority(previous, identity.netId(), false);
        tellAuthority(owner, identity.netId(), true);
    }
    identity.setAuthority(owner == hostConnection);
}

void Publisher::noteChange(const NetworkIdentity& identity) {
    if (!unannounced_.contains(identity.netId())) changed_.insert(identity.netId());
}

void Publisher::noteDestroyed(const NetworkIdentity& identity) {
    changed_.erase(identity.netId());
    if (unannounced_.erase(identity.netId()) > 0) return;
    tellAll({MessageKind::destroy, bodyAbout(identity.netId()).view()});
}

void Publisher::callClients(NetId object, WireId method, ByteView arguments) {
    catchUp();
    tellAll({MessageKind::call, callBody(object, method, arguments).view()});
}

void Publisher::announceScene(std::string_view sceneName) {
    tellAll({MessageKind::scene, sceneBody(sceneName).view()});
}

void Publisher::post() {
    catchUp();
    for (auto& [id, outbox] : outboxes_) outbox.post();
}

void Publisher::catchUp() {
    std::vector<NetworkIdentity*> newcomers;
    for (const NetId id : std::exchange(unannounced_, {})) newcomers.push_back(objects_.find(id));
    for (const auto& [client, outbox] : outboxes_) introduce(newcomers, client);
    for (NetworkIdentity* identity : newcomers) identity->forgetChanges();

    for (const NetId id : std::exchange(changed_, {})) {
        NetworkIdentity& identity = *objects_.find(id);
        identity.writeFields(NetworkIdentity::Fields::changed, [&](ByteView body) {
            tellAll({MessageKind::fields, body});
        });
        identity.forgetChanges();
    }
}

/// All the objects come before any of their fields, since those may refer to each other.
void Publisher::introduce(const std::vector<NetworkIdentity*>& identities, ConnectionId client) {
    Outbox& outbox = outboxes_.at(client);
    for (const NetworkIdentity* identity : identities) {
        outbox.add({MessageKind::spawn, spawnBody(*identity).view()});
    }
    for (const NetworkIdentity* identity : identities) {
        identity->writeFields(NetworkIdentity::Fields::all, [&](ByteView body) {
            outbox.add({MessageKind::fields, body});
        });
    }
    for (const NetworkIdentity* identity : identities) {
        if (identity->owner() == client) tellAuthority(client, identity->netId(), true);
    }
}

void Publisher::tellAuthority(ConnectionId client, NetId object, bool granted) {
    const auto outbox = outboxes_.find(client);
    if (outbox == outboxes_.end()) return;
    ByteWriter body = bodyAbout(object);
    encode(body, granted);
    outbox->second.add({MessageKind::authority, body.view()});
}

void Publisher::tellAll(const Message& message) {
    for (auto& [id, outbox] : outboxes_) outbox.add(message);
}

} // namespace tf
