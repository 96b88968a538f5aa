#pragma once

#include "engine/net/network_behaviour.h"
#include "fighter/pod_passenger.h"

namespace tf {

class RigidBody;

/// Brings this peer's own ragdoll in: hidden in a pod for a moment, whose opening it tells the others of.
class SpawnRocket final : public NetworkBehaviour, public PodPassenger {
public:
    /// The pod is to open.
    bool spaceDepressed = true;
    /// When the opening is announced a second time.
    float timeDeath = 10.0f;

    void DepressSpace();

private:
    void start() override;
    void update(float dt) override;

    bool done = false;
};

/// Shows a pod around a placeholder until its owner's has opened.
class SpawnRocketClient final : public NetworkBehaviour, public PodPassenger {
public:
    SyncVar<bool> spaceDepressed{this};
    Command<> CmdDepressSpace{this, "CmdDepressSpace", &SpawnRocketClient::openEverywhere};

private:
    void start() override;
    void update(float dt) override;

    void open() { spaceDepressed = true; }
    void openEverywhere();

    Rpc<> RpcDepressSpace{this, "RpcDepressSpace", &SpawnRocketClient::open};
    bool exploded = false;
};

/// Keeps a pod on its placeholder, nose first. The placeholder has no speed of its own, so a chaser that lags
/// behind the pod gives the direction.
class RocketPoint final : public Component {
public:
    Ref<GameObject> ragdoll;
    Template velocityCreate;

private:
    void start() override;
    void physicsStep(float dt) override;

    Ref<RigidBody> rb;
};

/// Chases an object, and goes with it.
class FollowRocket final : public Component {
public:
    Ref<RigidBody> rb;
    Ref<GameObject> parent;
    float force = 10.0f;

private:
    void physicsStep(float dt) override;
};

} // namespace tf
