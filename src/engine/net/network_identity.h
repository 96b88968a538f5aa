#pragma once

#include "engine/net/connection.h"
#include "engine/net/protocol.h"
#include "engine/scene/component.h"

#include <functional>

namespace tf {

class MessageReader;
class NetworkBehaviour;
class RemoteCall;

/// Marks the root of an object that exists on every peer, and speaks for the behaviours beside it.
///
/// An instance of a template becomes networked when the server spawns it. An object built by the scene is
/// networked by itself and matched by its name; on a client it stays inactive until its state arrives.
class NetworkIdentity final : public Component {
public:
    NetId netId() const { return netId_; }
    bool isServer() const { return isServer_; }
    bool hasAuthority() const { return hasAuthority_; }
    ConnectionId owner() const { return owner_; }
    bool partOfScene() const;

    /// The commands and calls that the object can receive.
    std::vector<const RemoteCall*> calls() const;
    /// Takes over the fields in a message, unless any of it is malformed, which throws.
    void readFields(MessageReader& in);

private:
    friend class Client;
    friend class NetworkObjects;
    friend class Server;
    friend class Publisher;

    enum class Fields { changed, all };
    using SendBody = std::function<void(ByteView)>;

    struct DeclaredCall {
        WireId id;
        Ref<NetworkBehaviour> behaviour;
        const RemoteCall* call;
    };

    void destroyed() override;

    /// Throws if two of the object's messages have the same wire id.
    void attach(NetId id, bool onServer);
    void declare(NetworkBehaviour& behaviour, RemoteCall& call);
    void detach();
    void setAuthority(bool granted);

    /// Null if its behaviour has been destroyed. Throws MalformedMessage if none ever declared it.
    const RemoteCall* call(WireId id) const;
    /// One message body for each behaviour that has such fields.
    void writeFields(Fields which, const SendBody& send) const;
    void forgetChanges();

    NetId netId_ = notNetworked;
    bool isServer_ = false;
    bool hasAuthority_ = false;
    ConnectionId owner_ = noConnection;
    /// A behaviour that was destroyed leaves a gap, since messages name behaviours by position.
    std::vector<Ref<NetworkBehaviour>> behaviours_;
    std::vector<DeclaredCall> calls_;
};

} // namespace tf
