#include "engine/physics/bullet/broad_phase.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

namespace tf {

void BroadPhase::beginSubstep(bool search, double restOfStep) {
    searching_ = search;
    restOfStep_ = restOfStep;
}

// The box that the tree keeps reaches ahead; the one that the pair checks read stays the body's own.
void BroadPhase::setAabb(btBroadphaseProxy* proxy, const btVector3& low, const btVector3& high,
                         btDispatcher* dispatcher) {
    const btRigidBody* body = btRigidBody::upcast(static_cast<btCollisionObject*>(proxy->m_clientObject));
    if (!searching_ || restOfStep_ <= 0.0 || !body || body->isStaticOrKinematicObject())
        return btDbvtBroadphase::setAabb(proxy, low, high, dispatcher);

    const btVector3 travel = body->getLinearVelocity() * restOfStep_;
    // A point of the body turns about its centre by at most its distance from it, which the box bounds.
    const btScalar turn = body->getAngularVelocity().length() * restOfStep_ * (high - low).length() / 2;
    btVector3 reachLow = low - btVector3(turn, turn, turn);
    btVector3 reachHigh = high + btVector3(turn, turn, turn);
    for (int axis = 0; axis < 3; ++axis) (travel[axis] < 0 ? reachLow : reachHigh)[axis] += travel[axis];
    btDbvtBroadphase::setAabb(proxy, reachLow, reachHigh, dispatcher);
    proxy->m_aabbMin = low;
    proxy->m_aabbMax = high;
}

void BroadPhase::calculateOverlappingPairs(btDispatcher* dispatcher) {
    if (searching_) btDbvtBroadphase::calculateOverlappingPairs(dispatcher);
}

} // namespace tf
