#include "engine/physics/bullet/queries.h"

#include "engine/physics/bullet/convert.h"
#include "engine/physics/bullet/prism_ray.h"
#include "engine/physics/bullet/round_ray.h"
#include "engine/physics/bullet/tree_ray.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>

namespace tf {
namespace {

bool inMask(const Collider& collider, unsigned mask) {
    return (mask >> collider.object().layer()) & 1u;
}

bool anyInMask(const btBroadphaseProxy& proxy, unsigned mask) {
    return (Actor::layersOf(*static_cast<const btCollisionObject*>(proxy.m_clientObject)) & mask) != 0;
}

struct NearestHit final : btCollisionWorld::RayResultCallback {
    unsigned mask = 0;
    Collider* collider = nullptr;
    btVector3 normal{0.0, 0.0, 0.0};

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

/// Tells the result which piece of a compound a hit belongs to, as Bullet's own walk over a compound does.
struct PieceResult final : btCollisionWorld::RayResultCallback {
    PieceResult(btCollisionWorld::RayResultCallback& whole, int piece) : whole(whole), piece(piece) {
        m_closestHitFraction = whole.m_closestHitFraction;
        m_flags = whole.m_flags;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& hit, bool normalInWorld) override {
        btCollisionWorld::LocalShapeInfo info{-1, piece};
        if (!hit.m_localShapeInfo) hit.m_localShapeInfo = &info;
        m_closestHitFraction = whole.addSingleResult(hit, normalInWorld);
        return m_closestHitFraction;
    }

    btCollisionWorld::RayResultCallback& whole;
    int piece;
};

/// How far a prism reaches either way along z, and how much its shape rounds its outline by.
struct Prism {
    btScalar halfDepth;
    btScalar margin;
};

/// Whether a shape is a prism: a convex collider of ours or a box. A box keeps its corners.
std::optional<Prism> prismOf(const btCollisionShape& shape) {
    if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE)
        return Prism{static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin().z(), 0.0};
    const auto* collider = static_cast<const Collider*>(shape.getUserPointer());
    if (shape.getShapeType() != CONVEX_HULL_SHAPE_PROXYTYPE || !collider ||
        !std::holds_alternative<ConvexShape>(collider->shape()))
        return std::nullopt;
    const auto& hull = static_cast<const btConvexHullShape&>(shape);
    return Prism{std::abs(hull.getUnscaledPoints()[0].z()), hull.getMargin()};
}

/// The outline of a prism, in order, into `corners`.
void outlineOf(const btCollisionShape& shape, std::vector<btVector3>& corners) {
    corners.clear();
    if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE) {
        const btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
        corners.insert(corners.end(), {{-half.x(), -half.y(), 0.0},
                                       {half.x(), -half.y(), 0.0},
                                       {half.x(), half.y(), 0.0},
                                       {-half.x(), half.y(), 0.0}});
        return;
    }
    // The hull holds the outline's corners in pairs, one for each face of the prism.
    const auto& hull = static_cast<const btConvexHullShape&>(shape);
    const btVector3* points = hull.getUnscaledPoints();
    for (int i = 0; i < hull.getNumPoints(); i += 2) corners.emplace_back(points[i].x(), points[i].y(), 0.0);
}

/// A round shape: a capsule, or a sphere as a capsule of no length.
struct Round {
    int axis;
    btScalar halfLength;
    btScalar radius;
};

std::optional<Round> roundOf(const btCollisionShape& shape) {
    if (shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE)
        return Round{0, 0.0, static_cast<const btSphereShape&>(shape).getRadius()};
    if (shape.getShapeType() != CAPSULE_SHAPE_PROXYTYPE) return std::nullopt;
    const auto& capsule = static_cast<const btCapsuleShape&>(shape);
    return Round{capsule.getUpAxis(), capsule.getHalfHeight(), capsule.getRadius()};
}

/// Bullet's walk along a ray, except that it opens the nearest boxes first and stops at the nearest hit so
/// far, and that it works out prisms (which ground is made of) and round shapes (which fighters are made of)
/// directly, where Bullet would search for each hit step by step. Most rays look for ground below a fighter,
/// so this is much of a frame.
class RayWalk final {
public:
    RayWalk(const btVector3& from, const btVector3& to, NearestHit& nearest)
        : from_(from), to_(to), segment_(from, to), nearest_(nearest) {}

    void through(const btDbvtBroadphase& broadphase) {
        const auto visit = [this](const btDbvtNode& leaf) {
            process(*static_cast<const btBroadphaseProxy*>(leaf.data));
        };
        const auto reach = [this] { return nearest_.m_closestHitFraction; };
        for (const btDbvt& tree : broadphase.m_sets) walkAlong(tree.m_root, segment_, stack_, visit, reach);
    }

private:
    void process(const btBroadphaseProxy& proxy) {
        const auto& object = *static_cast<const btCollisionObject*>(proxy.m_clientObject);
        if (!anyInMask(proxy, nearest_.mask)) return;
        const btCollisionShape& shape = *object.getCollisionShape();
        if (!shape.isCompound()) return test(object, shape, object.getWorldTransform(), nearest_, 0);
        const auto& compound = static_cast<const btCompoundShape&>(shape);
        const auto testPiece = [&](int piece) {
            PieceResult result(nearest_, piece);
            test(object, *compound.getChildShape(piece),
                 object.getWorldTransform() * compound.getChildTransform(piece), result, piece);
        };
        if (const btDbvt* tree = compound.getDynamicAabbTree()) {
            PiecesOnRay pieces(testPiece);
            const btTransform& place = object.getWorldTransform();
            btDbvt::rayTest(tree->m_root, place.invXform(from_), place.invXform(to_), pieces);
        } else {
            for (int piece = 0; piece < compound.getNumChildShapes(); ++piece) testPiece(piece);
        }
    }

    template <class Test>
    struct PiecesOnRay final : btDbvt::ICollide {
        explicit PiecesOnRay(const Test& test) : test(test) {}
        void Process(const btDbvtNode* leaf) override { test(leaf->dataAsInt); }
        const Test& test;
    };

    void test(const btCollisionObject& object, const btCollisionShape& shape, const btTransform& place,
              btCollisionWorld::RayResultCallback& result, int piece) {
        btVector3 low;
        btVector3 high;
        shape.getAabb(place, low, high);
        btScalar reach = 1.0;
        btVector3 normal;
        if (!btRayAabb(from_, to_, low, high, reach, normal)) return;
        const btVector3 from = place.invXform(from_);
        const btVector3 to = place.invXform(to_);
        if (const auto round = roundOf(shape)) {
            if (const auto entry = enterCapsule(round->axis, round->halfLength, round->radius, from, to))
                report(object, place, result, piece, entry->fraction, entry->normal);
            return;
        }
        if (const auto prism = prismOf(shape); prism && acrossPrism(prism->halfDepth, from, to)) {
            outlineOf(shape, corners_);
            if (const auto entry = enterPrism(corners_, prism->halfDepth, prism->margin, from, to))
                report(object, place, result, piece, entry->fraction, entry->normal);
            return;
        }
        const btCollisionObjectWrapper wrapper(nullptr, &shape, &object, place, -1, piece);
        btCollisionWorld::rayTestSingleInternal(btTransform(btMatrix3x3::getIdentity(), from_),
                                                btTransform(btMatrix3x3::getIdentity(), to_), &wrapper,
                                                result);
    }

    /// A hit worked out here, with its normal in the shape's frame.
    static void report(const btCollisionObject& object, const btTransform& place,
                       btCollisionWorld::RayResultCallback& result, int piece, btScalar fraction,
                       const btVector3& normal) {
        if (fraction >= result.m_closestHitFraction) return;
        btCollisionWorld::LocalShapeInfo info{-1, piece};
        btCollisionWorld::LocalRayResult hit(&object, &info, place.getBasis() * normal, fraction);
        result.addSingleResult(hit, true);
    }

    btVector3 from_;
    btVector3 to_;
    RaySegment segment_;
    NearestHit& nearest_;
    /// Kept from one prism to the next, and from one tree to the next, so that a ray allocates them once.
    std::vector<btVector3> corners_;
    std::vector<OpenBox> stack_;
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
    world.ask([&](btCollisionWorld& bullet) {
        RayWalk walk(toBullet(from), toBullet(to), nearest);
        walk.through(static_cast<const btDbvtBroadphase&>(*bullet.getBroadphase()));
    });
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
