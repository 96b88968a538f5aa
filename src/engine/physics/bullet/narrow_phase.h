#pragma once

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

namespace tf {

/// Bullet's dispatcher, which spares the narrow phase the pairs whose boxes overlap only in the broad phase's
/// generous margins. Most pairs are such: a limb above a wide slope, two fighters passing. For them it does
/// what the narrow phase would have done, finding no contact and letting the old points go, without the
/// search for the nearest points.
class NarrowPhase final : public btCollisionDispatcher {
public:
    explicit NarrowPhase(btCollisionConfiguration& configuration);

private:
    static void nearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                             const btDispatcherInfo& info);
    static btScalar farDistanceOf(const btBroadphasePair& pair);
    static void markFar(btBroadphasePair& pair, btScalar distance);
    /// A pair that gave up its manifold, while its boxes stay apart.
    static bool stillFarApart(btBroadphasePair& pair);
    bool settledFarApart(btBroadphasePair& pair);
    void giveUpManifold(btBroadphasePair& pair, btScalar distance);

    btManifoldArray manifolds_;
};

} // namespace tf
