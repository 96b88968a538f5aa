#pragma once

#include "engine/net/network_behaviour.h"
#include "engine/scene/template.h"

#include <array>

namespace tf {

// A rotation holder is a networked object that stands at its owner's aim point, and whose children are turned
// like the owner's arms. The owner's peer writes it, and the others read it onto the placeholder.

/// The objects whose rotations make a pose: the body, and the four pieces of its arms, parents first.
using PoseParts = std::array<Ref<GameObject>, 5>;

/// The parts of a rotation holder that carry the pose.
PoseParts holderParts(GameObject& holder);

/// On the owner's peer, copies the ragdoll's pose and aim point into its holder.
class PoseWriter : public NetworkBehaviour {
public:
    /// The relay object.
    SyncVar<Ref<GameObject>> parent{this};

    /// Whether the object is the rotation holder of that relay object.
    static bool serves(Ref<GameObject> holder, const GameObject& relay);

protected:
    void askForHolder();
    void follow(const PoseParts& ragdoll, Ref<GameObject> aimPoint);

private:
    void physicsStep(float dt) override;

    PoseParts from_;
    PoseParts to_;
    Ref<GameObject> AimSync;
};

class SyncRotation final : public PoseWriter {
private:
    void start() override;
};

class SyncRotationAI final : public PoseWriter {
private:
    void start() override { askForHolder(); }
    void authorityGained() override;
};

/// On the other peers, turns the placeholder's body, and the arms of the skeleton that its springs follow.
class PoseReader : public NetworkBehaviour {
public:
    /// The relay object.
    SyncVar<Ref<GameObject>> parent{this};

protected:
    void attach();

private:
    void physicsStep(float dt) override;

    PoseParts from_;
    PoseParts to_;
};

class ReadRotation final : public PoseReader {
private:
    void start() override;
};

class ReadRotationAI final : public PoseReader {
private:
    void start() override;
};

/// Makes the rotation holder of a relay object, and hands it to the peer that writes it.
class HolderSpawner : public NetworkBehaviour {
public:
    Template RotHolder;
    /// Known on the server only.
    Ref<GameObject> currentSpawn;

    Command<> CmdSpawn{this, "CmdSpawn", &HolderSpawner::spawn, Sender::host};
    /// Rule: any object; it counts only for this relay object's own holder, which the handler sees to.
    Command<Ref<GameObject>> CmdAssignAuthority{this, "CmdAssignAuthority", &HolderSpawner::handOver};

private:
    void spawn();
    void handOver(const Ref<GameObject>& identity);
    virtual ConnectionId writer() const = 0;
};

class SpawnRotHolder final : public HolderSpawner {
private:
    void start() override;
    ConnectionId writer() const override { return owner(); }
};

/// Its holder goes to whoever owns this peer's own relay object, and to nobody if there is none.
class SpawnRotHolderAI final : public HolderSpawner {
private:
    void authorityGained() override;
    ConnectionId writer() const override;
};

} // namespace tf
