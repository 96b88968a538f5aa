#pragma once

#include "engine/net/connection.h"
#include "engine/net/remote_call.h"
#include "engine/net/sync_var.h"
#include "engine/scene/component.h"

namespace tf {

class NetworkIdentity;

/// A component that declares synchronised fields, commands and calls as its members:
///
///     SyncVar<float> health{this, 100.0f};
///     Command<float> CmdHurt{this, "CmdHurt", &Health::hurt};
///
/// It sits on the same object as the NetworkIdentity. On an object that is not networked it is neither
/// server nor client, its fields are plain values and its messages go nowhere.
class NetworkBehaviour : public Component {
public:
    bool isServer() const;
    /// True on the host too.
    bool isClient() const { return identity_ != nullptr; }
    /// Whether this peer's player owns the object. Nobody has authority over an object without an owner.
    bool hasAuthority() const;
    /// Known on the server only.
    ConnectionId owner() const;

protected:
    /// For a spawned object, after its fields are in place and before its first frame.
    virtual void authorityGained() {}
    virtual void authorityLost() {}

private:
    friend class NetworkIdentity;
    friend class RemoteCall;
    friend class SyncField;

    void writeFields(ByteWriter& out, std::uint32_t bits) const;
    void readFields(MessageReader& in);
    std::uint32_t allFields() const { return (1u << fields_.size()) - 1; }

    NetworkIdentity* identity_ = nullptr; ///< Set while the object is networked.
    std::vector<SyncField*> fields_;
    std::vector<RemoteCall*> calls_;
    std::uint32_t dirtyBits_ = 0;
};

} // namespace tf
