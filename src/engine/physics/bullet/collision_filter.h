#pragma once

#include "engine/physics/bullet/pair_verdicts.h"

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

#include <array>

namespace tf {

class Collider;

/// Decides what collides with what: by the layer matrix, and by what each collider ignores.
class CollisionFilter final : public btOverlapFilterCallback {
public:
    CollisionFilter();

    void ignoreLayerPair(int a, int b);
    bool collides(const Collider& a, const Collider& b) const;
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;

private:
    bool decide(const btBroadphaseProxy& a, const btBroadphaseProxy& b) const;

    std::array<unsigned, 32> ignoredByLayer_{};
    /// Bullet asks through a const function; what is remembered does not change the answers.
    mutable PairVerdicts verdicts_;
};

} // namespace tf
