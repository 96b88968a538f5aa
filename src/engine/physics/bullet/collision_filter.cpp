#include "engine/physics/bullet/collision_filter.h"

#include "engine/physics/bullet/world.h"

#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

namespace tf {
namespace {

/// A body with several colliders passes the broad phase as a whole, so each is asked again here.
bool childrenCollide(const btCollisionShape* first, const btCollisionShape* second) {
    const auto* a = static_cast<const Collider*>(first->getUserPointer());
    const auto* b = static_cast<const Collider*>(second->getUserPointer());
    return !a || !b || a->physics().world().filter().collides(*a, *b);
}

const Actor& actorOf(const btBroadphaseProxy& proxy) {
    return Actor::of(*static_cast<const btCollisionObject*>(proxy.m_clientObject));
}

} // namespace

CollisionFilter::CollisionFilter() {
    // Bullet has one such hook for the whole process. Ours holds no state, so it serves every world.
    [[maybe_unused]] static const bool hooked =
        (gCompoundChildShapePairCallback = gCompoundCompoundChildShapePairCallback = childrenCollide);
}

void CollisionFilter::ignoreLayerPair(int a, int b) {
    ignoredByLayer_.at(a) |= 1u << b;
    ignoredByLayer_.at(b) |= 1u << a;
    verdicts_.forget();
}

bool CollisionFilter::collides(const Collider& a, const Collider& b) const {
    return !((ignoredByLayer_[a.object().layer()] >> b.object().layer()) & 1u) && !a.ignores(b) &&
           !b.ignores(a);
}

bool CollisionFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    if (const auto known = verdicts_.find(a->m_uniqueId, b->m_uniqueId)) return *known;
    const bool verdict = decide(*a, *b);
    verdicts_.remember(a->m_uniqueId, b->m_uniqueId, verdict);
    return verdict;
}

bool CollisionFilter::decide(const btBroadphaseProxy& a, const btBroadphaseProxy& b) const {
    const Actor& first = actorOf(a);
    const Actor& second = actorOf(b);
    if (!first.moves() && !second.moves()) return false;
    for (const Actor::Piece& one : first.pieces())
        for (const Actor::Piece& other : second.pieces())
            if (collides(*one.collider, *other.collider)) return true;
    return false;
}

} // namespace tf
