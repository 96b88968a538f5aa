#include "engine/physics/bullet/queries.h"

#include "engine/physics/bullet/convert.h"

#include <algorithm>

namespace tf {
namespace {

bool inMask(const Collider& collider, unsigned mask) {
    return (mask >> collider.object().layer()) & 1u;
}

bool anyInMask(const btBroadphaseProxy& proxy, unsigned mask) {
    const Actor& actor = Actor::of(*static_cast<const btCollisionObject*>(proxy.m_clientObject));
    return std::ranges::any_of(actor.pieces(),
                               [mask](const Actor::Piece& piece) { return inMask(*piece.collider, mask); });
}

struct NearestHit final : btCollisionWorld::RayResultCallback {
    unsigned mask = 0;
    Collider* collider = nullptr;
    btVector3 normal{0.0, 0.0, 0.0};

    bool needsCollision(btBroadphaseProxy* proxy) const override { return anyInMask(*proxy, mask); }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& hit, bool normalInWorld) override {
        const int index = hit.m_localShapeInfo ? hit.m_localShapeInfo->m_triangleIndex : 0;
        Collider& touched = Actor::of(*hit.m_collisionObject).colliderAt(index);
        const bool startsInside = hit.m_hitFraction <= 0.0;
        if (startsInside || !inMask(touched, mask)) return m_closestHitFraction;
        collider = &touched;
        normal = normalInWorld ? hit.m_hitNormalLocal
                               : hit.m_collisionObject->getWorldTransform().getBasis() * hit.m_hitNormalLocal;
        return m_closestHitFraction = hit.m_hitFraction;
    }
};

struct Overlaps final : btCollisionWorld::ContactResultCallback {
    unsigned mask = 0;
    std::vector<Ref<Collider>> found;

    bool needsCollision(btBroadphaseProxy* proxy) const override { return anyInMask(*proxy, mask); }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int,
                             int firstIndex, const btCollisionObjectWrapper* second, int,
                             int secondIndex) override {
        // The probe is the one of the two that belongs to no actor.
        const bool probeIsFirst = first->getCollisionObject()->getUserPointer() == nullptr;
        const Actor& actor = Actor::of(*(probeIsFirst ? second : first)->getCollisionObject());
        const Ref<Collider> collider = actor.colliderAt(probeIsFirst ? secondIndex : firstIndex);
        if (point.getDistance() <= 0.0 && inMask(*collider, mask) &&
            std::ranges::find(found, collider) == found.end())
            found.push_back(collider);
        return 0.0;
    }
};

} // namespace

std::optional<RayHit> castRay(World& world, Vec3 from, Vec3 to, unsigned layerMask) {
    NearestHit nearest;
    nearest.mask = layerMask;
    world.ask([&](btCollisionWorld& bullet) { bullet.rayTest(toBullet(from), toBullet(to), nearest); });
    if (!nearest.collider) return {};
    const Vec3 point = lerp(from, to, static_cast<float>(nearest.m_closestHitFraction));
    return RayHit{nearest.collider->object(), point, normalized(fromBullet(nearest.normal)),
                  glm::distance(from, point)};
}

std::vector<Ref<Collider>> collidersInSphere(World& world, Vec3 centre, float radius, unsigned layerMask) {
    btSphereShape sphere(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(toBullet(centre, noRotation));
    Overlaps overlaps;
    overlaps.mask = layerMask;
    world.ask([&](btCollisionWorld& bullet) { bullet.contactTest(&probe, overlaps); });
    return std::move(overlaps.found);
}

} // namespace tf
