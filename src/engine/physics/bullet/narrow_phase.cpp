#include "engine/physics/bullet/narrow_phase.h"

#include "engine/physics/bullet/shapes.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include <bit>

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

const PrismHull* hullOf(const btCollisionObject& solid) {
    const btCollisionShape& shape = *solid.getCollisionShape();
    return shape.getShapeType() == CONVEX_HULL_SHAPE_PROXYTYPE ? static_cast<const PrismHull*>(&shape)
                                                               : nullptr;
}

/// Whether the box lies wholly beyond some side of the hull, further than `distance`. In a heap the boxes of
/// the parts sit inside those of the wide ground pieces, so the boxes alone tell little. Any direction would
/// do, as the hull's span along it is that of all its corners, so a hull turned out of the plane is measured
/// right too.
bool beyondHull(const btCollisionObject& solid, const PrismHull& hull, const btBroadphaseProxy& box,
                btScalar distance) {
    const btTransform& place = solid.getWorldTransform();
    const btScalar reach = distance + hull.getMargin();
    const btVector3 middle = (box.m_aabbMin + box.m_aabbMax) * 0.5;
    const btVector3 half = (box.m_aabbMax - box.m_aabbMin) * 0.5;
    for (const PrismHull::Side& side : hull.sides()) {
        const btVector3 across = place.getBasis() * side.across;
        const btScalar shift = place.getOrigin().dot(across);
        const btScalar centre = middle.dot(across);
        const btScalar extent = half.dot(across.absolute());
        if (centre - extent - (side.high + shift) > reach || side.low + shift - (centre + extent) > reach)
            return true;
    }
    return false;
}

bool hullsKeepApart(const btBroadphasePair& pair, btScalar distance) {
    const btCollisionObject& a = solidOf(*pair.m_pProxy0);
    const btCollisionObject& b = solidOf(*pair.m_pProxy1);
    const PrismHull* hullA = hullOf(a);
    const PrismHull* hullB = hullOf(b);
    return (hullA && beyondHull(a, *hullA, *pair.m_pProxy1, distance)) ||
           (hullB && beyondHull(b, *hullB, *pair.m_pProxy0, distance));
}

/// Whether no two points of the pair's solids come nearer than `distance`, by their boxes or a hull's sides.
bool keptApart(const btBroadphasePair& pair, btScalar distance) {
    return apart(*pair.m_pProxy0, *pair.m_pProxy1, distance) || hullsKeepApart(pair, distance);
}

} // namespace

NarrowPhase::NarrowPhase(btCollisionConfiguration& configuration) : btCollisionDispatcher(&configuration) {
    setNearCallback(&NarrowPhase::nearCallback);
}

void NarrowPhase::nearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                               const btDispatcherInfo& info) {
    auto& narrowPhase = static_cast<NarrowPhase&>(dispatcher);
    if (narrowPhase.stillFarApart(pair)) return;
    if (!narrowPhase.settledFarApart(pair))
        btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

// The pair's spare word, which Bullet's hashed pair cache only ever clears, holds the breaking distance of
// the manifold that the pair gave up, or zero.
btScalar NarrowPhase::farDistanceOf(const btBroadphasePair& pair) {
    return std::bit_cast<btScalar>(pair.m_internalInfo1);
}

void NarrowPhase::markFar(btBroadphasePair& pair, btScalar distance) {
    pair.m_internalInfo1 = std::bit_cast<void*>(distance);
}

bool NarrowPhase::stillFarApart(btBroadphasePair& pair) {
    const btScalar distance = farDistanceOf(pair);
    if (distance <= 0.0) return false;
    if (keptApart(pair, distance)) return true;
    markFar(pair, 0.0);
    return false;
}

// Only a pair that has met the narrow phase before, so that its breaking distance is known.
bool NarrowPhase::settledFarApart(btBroadphasePair& pair) {
    const btCollisionObject& a = solidOf(*pair.m_pProxy0);
    const btCollisionObject& b = solidOf(*pair.m_pProxy1);
    if (!pair.m_algorithm || !metByTheConvexTest(*a.getCollisionShape(), *b.getCollisionShape()))
        return false;
    // Overlapping boxes are near at any distance; only a hull's sides can tell them apart. Asked before
    // Bullet's own test, which the narrow phase asks again for the pairs that go on to it.
    if (!apart(*pair.m_pProxy0, *pair.m_pProxy1, 0.0) && !hullOf(a) && !hullOf(b)) return false;
    if (!needsCollision(&a, &b)) return false;
    manifolds_.resizeNoInitialize(0);
    pair.m_algorithm->getAllContactManifolds(manifolds_);
    if (manifolds_.size() != 1) return false;
    btPersistentManifold& manifold = *manifolds_[0];
    const btScalar distance = manifold.getContactBreakingThreshold();
    if (!keptApart(pair, distance)) return false;
    manifold.refreshContactPoints(manifold.getBody0()->getWorldTransform(),
                                  manifold.getBody1()->getWorldTransform());
    if (manifold.getNumContacts() == 0) giveUpManifold(pair, distance);
    return true;
}

// An empty manifold would still be visited in every substep, by the islands, the solver's setup and the
// contacts' tracking; a heap holds thousands of them. The pair makes a new one when it comes near again.
void NarrowPhase::giveUpManifold(btBroadphasePair& pair, btScalar distance) {
    pair.m_algorithm->~btCollisionAlgorithm();
    freeCollisionAlgorithm(pair.m_algorithm);
    pair.m_algorithm = nullptr;
    markFar(pair, distance);
}

} // namespace tf
