/*
 * Takes packets from the transport, reads the messages in them and applies each to the scene or to
 * the object it names. A change of scene stops the reading: the rest of the packet waits in
 * heldBack_ and later packets stay in the transport, until sceneLoaded clears loadingScene_ and
 * the next receive goes on. A malformed message or a closed connection sets failure_, after which
 * receive polls no more.
 */
#include "engine/net/client.h"

#include "engine/core/log.h"
#include "engine/game.h"
#include "engine/net/network_identity.h"
#include "engine/net/network_objects.h"
#include "engine/net/remote_call.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace tf {
namespace {

/// The one connection that a client's transport ever opens.
constexpr ConnectionId serverConnection = 1;
// A bound on how many objects a server can make this peer hold.
constexpr std::size_t maxObjects = 4096;

} // namespace

Client::Client(Game& game, Transport& transport, NetworkObjects& objects)
    : game_(game), transport_(transport), objects_(objects), outbox_(transport, serverConnection) {}

void Client::receive() {
    // The bytes are moved out first because handlePacket assigns to heldBack_ while it still reads
    // from its packet. During a load it reads nothing and puts the same bytes back, so nothing is
    // lost or reordered.
    handlePacket(std::exchange(heldBack_, {}));
    while (!loadingScene_ && !failure_) {
        const auto event = transport_.poll();
        if (!event) return;
        if (event->kind == TransportEvent::Kind::packet) handlePacket(event->packet);
        if (event->kind == TransportEvent::Kind::closed) failure_ = event->reason;
    }
}

void Client::handlePacket(ByteView packet) {
    try {
        ByteReader in(packet);
        while (!in.atEnd() && !loadingScene_) handle(readMessage(in));
        // Empty unless a message in this packet started a change of scene.
        heldBack_.assign(in.rest().begin(), in.rest().end());
    } catch (const MalformedMessage& fault) {
        log::warn("Leaving the server: {}", fault.what());
        failure_ = CloseReason::malformed;
    }
}

void Client::sendCommand(NetId object, WireId method, ByteView arguments) {
    outbox_.add({MessageKind::command, callBody(object, method, arguments).view()});
}

void Client::handle(const Message& message) {
    MessageReader in(message.body, objects_);
    // Holds in two cases: a message other than welcome before the welcome, and a second welcome
    // after it.
    if (welcomed_ == (message.kind == MessageKind::welcome)) throw MalformedMessage("welcome out of turn");
    switch (message.kind) {
    case MessageKind::welcome: return welcome(in);
    case MessageKind::scene: return follow(readSceneName(in));
    case MessageKind::spawn: return spawn(in);
    default:
        // This peer may have destroyed its copy already.
        if (NetworkIdentity* target = objects_.find(in.varint())) handleAbout(*target, message.kind, in);
    }
}

void Client::handleAbout(NetworkIdentity& target, MessageKind kind, MessageReader& in) {
    if (kind == MessageKind::fields) return target.readFields(in);
    if (kind == MessageKind::destroy) {
        in.expectEnd();
        return target.object().destroy();
    }
    if (kind == MessageKind::authority) {
        // The whole message is read and its end checked before anything changes, so a malformed
        // one leaves the object as it was.
        const bool granted = decoded<bool>(in);
        in.expectEnd();
        return target.setAuthority(granted);
    }
    // A call that this object does not have is ignored, and one that is meant to be sent by
    // clients only earns a warning; neither ends the connection.
    const RemoteCall* call = target.call(in.word());
    if (!call) return;
    if (call->sender() != Sender::server) return log::warn("Command {} called on client.", call->name());
    if (kind == MessageKind::call) call->receive(in);
}

void Client::welcome(MessageReader& in) {
    const std::string sceneName = readSceneName(in);
    welcomed_ = true;
    // When the server is in the scene that is already loaded, there is no load to wait for and the
    // objects can be listed at once.
    if (sceneName != game_.scene().name()) return follow(sceneName);
    listSceneObjects();
}

// Accepts only scenes that this game defines, so follow never asks for an unknown one.
std::string Client::readSceneName(MessageReader& in) const {
    std::string name = in.text();
    in.expectEnd();
    if (!game_.scene().defines(name)) throw MalformedMessage("unknown scene");
    return name;
}

void Client::follow(const std::string& sceneName) {
    // The flag ends the loops in handlePacket and receive, because the messages that follow speak
    // of objects in the new scene.
    loadingScene_ = true;
    game_.scene().load(sceneName);
}

void Client::sceneLoaded() {
    // Loads that no message from the server asked for leave the flag unset and are passed over.
    if (!std::exchange(loadingScene_, false)) return;
    listSceneObjects();
    // The scene's own networked objects stay inactive until a spawn message claims them by name.
    for (const auto& [name, object] : unclaimedSceneObjects_) object->setActive(false);
}

void Client::listSceneObjects() {
    unclaimedSceneObjects_.clear();
    for (const auto& identity : game_.scene().all<NetworkIdentity>()) {
        // An object that already has an id was claimed before and must not be offered again.
        if (!identity->partOfScene() || identity->netId() != notNetworked) continue;
        // The name is the key, so of several objects that share one only the last listed can be
        // claimed.
        unclaimedSceneObjects_[identity->object().name()] = identity->object();
    }
}

void Client::spawn(MessageReader& in) {
    // The fields have no labels, so they must be read in exactly the order in which the server
    // writes them.
    const NetId id = in.varint();
    const bool partOfScene = decoded<bool>(in);
    const std::string source = in.text();
    const auto position = decoded<Vec3>(in);
    const auto rotation = decoded<Quat>(in);
    in.expectEnd();
    // Both checks come before an object is claimed or made, so a refusal here leaves the scene
    // untouched.
    if (id == notNetworked || objects_.find(id)) throw MalformedMessage("the object's id is taken");
    if (objects_.size() == maxObjects) throw MalformedMessage("too many objects");

    // For a scene object the source is its name, and it keeps its own place; for others it is a
    // template id, and the position and rotation apply.
    GameObject& object = partOfScene ? claimSceneObject(source) : instantiate(source, position, rotation);
    objects_.add(*object.get<NetworkIdentity>(), id, false);
}

GameObject& Client::claimSceneObject(const std::string& name) {
    // Extracting the entry means that an object can be claimed only once. The second test catches
    // a reference that has become empty since the listing.
    const auto entry = unclaimedSceneObjects_.extract(name);
    if (!entry || !entry.mapped()) throw MalformedMessage("unknown scene object");
    entry.mapped()->setActive(true);
    return *entry.mapped();
}

GameObject& Client::instantiate(const std::string& templateId, const Vec3& position, const Quat& rotation) {
    const Template source = game_.templates().find(templateId);
    if (!source) throw MalformedMessage("unknown template");
    GameObject& object = game_.scene().instantiate(source, position, rotation);
    if (object.get<NetworkIdentity>()) return object;
    // Doomed objects are cleared away at the end of a frame, so the unwanted copy is switched off
    // first.
    object.setActive(false);
    object.destroy();
    throw MalformedMessage("the template is not networked");
}

} // namespace tf
