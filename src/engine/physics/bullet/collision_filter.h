#pragma once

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
    std::array<unsigned, 32> ignoredByLayer_{};
};

} // namespace tf
