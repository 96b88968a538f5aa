#pragma once

#include "engine/net/network_behaviour.h"

namespace tf {

class RigidBody;

/// Sends one point from a body's owner to the other peers, several times a second.
class PointRelay : public NetworkBehaviour {
public:
    float sendRate = 9.0f; ///< Messages a second.

    /// Rule for both: a point that an honest peer could report (see `plausible` of each relay). Otherwise
    /// the copies keep their place.
    Command<Vec2> CmdSetPos{this, "CmdSetPos", &PointRelay::relay, &PointRelay::plausible};
    Rpc<Vec2> RpcSetPos{this, "RpcSetPos", &PointRelay::deliver, &PointRelay::plausible};

protected:
    void update(float dt) override;
    float sendDelay() const { return 1.0f / sendRate; }

private:
    void start() override;
    void relay(Vec2 pos);
    void deliver(Vec2 pos);

    virtual Vec2 pointToSend() const = 0;
    virtual bool plausible(const Vec2& pos) const = 0;
    /// On the server, before `receive`.
    virtual void receiveOnServer(Vec2) {}
    /// On every peer but the owner.
    virtual void receive(Vec2 pos) = 0;

    float time = 0.0f;
};

/// Pulls the other peers' copies of a body toward where its owner has it, since the copies slowly drift.
class SyncPos final : public PointRelay {
public:
    Ref<RigidBody> rb;

    /// For a copy that has been put somewhere by hand: the next reports are measured from there.
    void movedTo(Vec2 place);

private:
    void update(float dt) override;
    Vec2 pointToSend() const override;
    /// Within the arena, and no farther from the last report than the fastest body travels since then.
    bool plausible(const Vec2& pos) const override;
    void receiveOnServer(Vec2 pos) override;
    void receive(Vec2 pos) override;

    double heardAt_ = 0.0;
    Vec2 lastPos{};
    Vec2 nextPos{};
    float progress = 0.0f;
    /// A position has arrived.
    bool started = false;
};

/// Carries the offset of the aim point from the body.
class SyncPosChild final : public PointRelay {
public:
    Ref<GameObject> child;

private:
    Vec2 pointToSend() const override;
    /// No farther from the body than the arena is wide.
    bool plausible(const Vec2& pos) const override;
    void receive(Vec2 pos) override;
};

} // namespace tf
