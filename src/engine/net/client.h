#pragma once

#include "engine/core/math.h"
#include "engine/net/outbox.h"
#include "engine/net/transport.h"
#include "engine/scene/ref.h"

#include <map>

namespace tf {

class Game;
class GameObject;
class MessageReader;
class NetworkIdentity;
class NetworkObjects;

/// The role of a peer that has joined another's server: follows its scene and mirrors its objects.
class Client final {
public:
    Client(Game& game, Transport& transport, NetworkObjects& objects);

    bool welcomed() const { return welcomed_; }
    /// Why the connection is over, once it is.
    std::optional<CloseReason> failure() const { return failure_; }

    void receive();
    void handlePacket(ByteView packet);
    void sceneLoaded();

    void sendCommand(NetId object, WireId method, ByteView arguments);
    void post() { outbox_.post(); }

private:
    void handle(const Message& message);
    void handleAbout(NetworkIdentity& target, MessageKind kind, MessageReader& in);
    void welcome(MessageReader& in);
    void follow(const std::string& sceneName);
    std::string readSceneName(MessageReader& in) const;
    void spawn(MessageReader& in);
    GameObject& claimSceneObject(const std::string& name);
    GameObject& instantiate(const std::string& templateId, const Vec3& position, const Quat& rotation);
    void listSceneObjects();

    Game& game_;
    Transport& transport_;
    NetworkObjects& objects_;
    Outbox outbox_;
    bool welcomed_ = false;
    std::optional<CloseReason> failure_;
    bool loadingScene_ = false;
    Bytes heldBack_; ///< What came after a change of scene, which is about the new scene.
    std::map<std::string, Ref<GameObject>> unclaimedSceneObjects_;
};

} // namespace tf
