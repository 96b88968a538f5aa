#include "engine/physics/bullet/narrow_phase.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

namespace tf {
namespace {

const btCollisionObject& solidOf(const btBroadphaseProxy& proxy) {
    return *static_cast<const btCollisionObject*>(proxy.m_clientObject);
}

/// Whether the boxes are further apart than `distance` along some axis. A solid lies within its box, so no
/// two points of the solids are nearer than that.
bool apart(const btBroadphaseProxy& a, const btBroadphaseProxy& b, btScalar distance) {
    for (int axis = 0; axis < 3; ++axis)
        if (a.m_aabbMin[axis] - b.m_aabbMax[axis] > distance ||
            b.m_aabbMin[axis] - a.m_aabbMax[axis] > distance)
            return true;
    return false;
}

/// The pairs that Bullet's general convex test handles. Its tests for spheres and boxes alone forget their
/// old points instead of checking them again.
bool metByTheConvexTest(const btCollisionShape& a, const btCollisionShape& b) {
    const auto simple = [](const btCollisionShape& shape) {
        return shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE || shape.getShapeType() == BOX_SHAPE_PROXYTYPE;
    };
    return a.isConvex() && b.isConvex() && !(simple(a) && simple(b));
}

} // namespace

NarrowPhase::NarrowPhase(btCollisionConfiguration& configuration) : btCollisionDispatcher(&configuration) {
    setNearCallback(&NarrowPhase::nearCallback);
}

void NarrowPhase::nearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                               const btDispatcherInfo& info) {
    if (!static_cast<NarrowPhase&>(dispatcher).settledFarApart(pair))
        btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

// Only a pair that has met the narrow phase before: its manifold then exists, and the order in which
// manifolds are made, which the solver follows, stays the same.
bool NarrowPhase::settledFarApart(const btBroadphasePair& pair) {
    const btCollisionObject& a = solidOf(*pair.m_pProxy0);
    const btCollisionObject& b = solidOf(*pair.m_pProxy1);
    if (!pair.m_algorithm || !metByTheConvexTest(*a.getCollisionShape(), *b.getCollisionShape()) ||
        !needsCollision(&a, &b))
        return false;
    manifolds_.resizeNoInitialize(0);
    pair.m_algorithm->getAllContactManifolds(manifolds_);
    if (manifolds_.size() != 1) return false;
    btPersistentManifold& manifold = *manifolds_[0];
    if (!apart(*pair.m_pProxy0, *pair.m_pProxy1, manifold.getContactBreakingThreshold())) return false;
    manifold.refreshContactPoints(manifold.getBody0()->getWorldTransform(),
                                  manifold.getBody1()->getWorldTransform());
    return true;
}

} // namespace tf
