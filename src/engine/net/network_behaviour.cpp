/*
 * Turns changed fields and remote calls into messages, and field messages back into values. Each
 * `SyncField` and `RemoteCall` registers itself with its behaviour when it is constructed, and a
 * field's position in that list is its bit on the wire, so peers must declare the same fields in
 * the same order. Nothing here travels until a `NetworkIdentity` has set `identity_`.
 */
#include "engine/net/network_behaviour.h"

#include "engine/net/client.h"
#include "engine/net/network.h"
#include "engine/net/network_identity.h"
#include "engine/net/publisher.h"

#include <limits>

namespace tf {
namespace {

// 31 rather than 32, because `allFields` shifts 1 by the number of fields, and shifting a 32-bit
// value by 32 is undefined.
constexpr std::size_t maxFields = std::numeric_limits<std::uint32_t>::digits - 1;

template <class Visit>
void forEachField(const std::vector<SyncField*>& fields, std::uint32_t bits, Visit visit) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (bits & 1u << i) visit(*fields[i]);
    }
}

} // namespace

bool NetworkBehaviour::isServer() const {
    return identity_ && identity_->isServer();
}

bool NetworkBehaviour::hasAuthority() const {
    return identity_ && identity_->hasAuthority();
}

ConnectionId NetworkBehaviour::owner() const {
    return identity_ ? identity_->owner() : noConnection;
}

void NetworkBehaviour::writeFields(ByteWriter& out, std::uint32_t bits) const {
    out.varint(bits);
    forEachField(fields_, bits, [&](const SyncField& field) { field.write(out); });
}

void NetworkBehaviour::readFields(MessageReader& in) {
    const std::uint32_t bits = in.varintUpTo(allFields());

    // A pass over a copy of the reader comes first, so that a bad value or surplus bytes throw
    // before any field has been altered.
    MessageReader trial = in;
    forEachField(fields_, bits, [&](const SyncField& field) { field.check(trial); });
    trial.expectEnd();

    std::vector<SyncField*> changed;
    forEachField(fields_, bits, [&](SyncField& field) {
        if (field.read(in)) changed.push_back(&field);
    });
    // Emitted only when all the fields are in, so that a handler that looks at a sibling field
    // sees its new value.
    for (SyncField* field : changed) field->changed.emit();
}

// The bit follows from the number of fields before it: the third field gets 1 << 2 = 4.
SyncField::SyncField(NetworkBehaviour* behaviour)
    : behaviour_(behaviour), dirtyBit_(1u << behaviour->fields_.size()) {
    if (behaviour->fields_.size() == maxFields) throw std::logic_error("too many synchronised fields");
    behaviour->fields_.push_back(this);
}

void SyncField::markDirty() {
    if (!behaviour_->isServer()) return;
    // Must come before the bit is set: zero bits mean that this is the first change since they
    // were last cleared, and later ones need no second notice.
    if (behaviour_->dirtyBits_ == 0) behaviour_->network().publisher().noteChange(*behaviour_->identity_);
    behaviour_->dirtyBits_ |= dirtyBit_;
}

RemoteCall::RemoteCall(NetworkBehaviour* behaviour, std::string_view name, Sender sender)
    : behaviour_(behaviour), name_(name), sender_(sender) {
    behaviour->calls_.push_back(this);
}

// The result says whether this peer is the server, not whether anything was sent. An owning client
// sends its command and gets false; a command used on the server sends nothing and gets true.
bool RemoteCall::route(ByteView arguments) const {
    const NetworkIdentity* identity = behaviour_->identity_;
    if (!identity) return false;
    Network& network = behaviour_->network();
    if (sender_ == Sender::server && identity->isServer()) {
        network.publisher().callClients(identity->netId(), wireId_, arguments);
    } else if (sender_ == Sender::owner && !identity->isServer() && identity->hasAuthority()) {
        network.client().sendCommand(identity->netId(), wireId_, arguments);
    }
    return identity->isServer();
}

void RemoteCall::dropMeaningless() const {
    behaviour_->network().noteMeaningless();
}

void RemoteCall::run(const std::function<void()>& handler) const {
    behaviour_->guarded(handler);
}

} // namespace tf
