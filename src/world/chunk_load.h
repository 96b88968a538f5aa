#pragma once

#include "engine/net/network_behaviour.h"

namespace tf {

/// Switches its chunk's contents off while the local player is far away. The chunk is its first child.
class ChunkLoad final : public NetworkBehaviour {
public:
    /// The local fighter, and after its death the ghost. Nothing happens without one.
    Ref<GameObject> local;
    /// The distance along x, from the chunk's middle, beyond which the contents go off.
    float cullD = 500;

private:
    void start() override;
    void update(float dt) override;

    float centre_ = 0;
    bool contentsOn_ = true;
};

/// Marks an object that stays active, though unseen, while its chunk is off.
class Movable final : public Component {};

/// Makes every chunk's activation follow this object.
void loadChunksAround(GameObject& followed);

} // namespace tf
