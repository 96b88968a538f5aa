#pragma once

#include "engine/net/network_behaviour.h"

namespace tf {

/// A piece that drops out of a collapsing world: the further from the middle, the sooner.
class FallTerrain final : public Component {
public:
    /// Seconds from the start of the collapse to this piece's fall.
    float time = 0;

    /// `headStart` is how long the collapse has been going on already.
    void StartWrapper(float headStart = 0);

private:
    void contactBegan(const Contact& contact) override;
    Routine ReplaceRigidbody(float headStart);
    void DestroySlow();
    void passThroughTerrain();
};

/// Starts the fall of its chunk's pieces in the mode in which the world falls away. It goes by the server's
/// mode and clock, so that a peer that was slow to load sees the same pieces fall at the same time.
class WorldCollapse final : public NetworkBehaviour {
public:
    SyncVar<bool> collapsing{this};

    /// Seconds since the server laid the chunk.
    float elapsed() const { return elapsed_; }

private:
    void update(float dt) override;
    void publish();

    /// `elapsed` as last published for latecomers.
    SyncVar<float> age_{this};
    float elapsed_ = 0;
    bool started_ = false;
};

/// Lets a kinematic piece drop when it is shot.
class FallNoPlayer final : public Component {
private:
    void contactBegan(const Contact& contact) override;
};

} // namespace tf
