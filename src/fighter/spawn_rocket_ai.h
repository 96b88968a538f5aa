#pragma once

#include "engine/net/network_behaviour.h"
#include "fighter/pod_passenger.h"

namespace tf {

class RefrenceKeeperAI;

/// Brings a body into the match in an arrival pod: hidden at first, then held still for a moment.
/// Every peer runs the sequence on its own timers; the messages only make sure that all end up open.
class SpawnRocketAI final : public NetworkBehaviour, public PodPassenger {
public:
    /// Marks the spot until the body is ready.
    Template box;
    Ref<RefrenceKeeperAI> refrenceKeeper;

    /// The body is live.
    SyncVar<bool> ready{this};
    Command<> CmdDepress{this, "CmdDepress", &SpawnRocketAI::openEverywhere};
    Rpc<> RpcDepress{this, "RpcDepress", &SpawnRocketAI::open};

    /// The pod has opened on this peer.
    bool spaceDepressed = false;
    /// The driver has asked it to.
    bool AISpace = false;
    /// The pod is gone.
    bool podDestroyed = false;

private:
    void start() override;
    void update(float dt) override;
    void physicsStep(float dt) override;

    Routine becomeReady();
    void open() { spaceDepressed = true; }
    void openEverywhere();
    void release();

    Ref<GameObject> boxHold;
    bool done = false;
    int rocketCount = 0;
};

} // namespace tf
