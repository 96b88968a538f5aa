/*
 * Builds the Bullet shape for a collider's shape, with the scale worked into its dimensions.
 * makeShape picks the make overload for the kind that the variant holds. A convex outline becomes
 * a PrismHull, which relies on the order in which make lists the corners.
 */
#include "engine/physics/bullet/shapes.h"

#include "engine/physics/bullet/convert.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

namespace tf {
namespace {

using Made = std::unique_ptr<btCollisionShape>;

/// Bullet's mesh shape only borrows its triangles.
class OwningMeshShape final : public btBvhTriangleMeshShape {
public:
    // The base is built before mesh_, so mesh still holds the triangles when get() is called.
    explicit OwningMeshShape(std::unique_ptr<btTriangleMesh> mesh)
        : btBvhTriangleMeshShape(mesh.get(), false), mesh_(std::move(mesh)) {}

private:
    std::unique_ptr<btTriangleMesh> mesh_;
};

Made make(const BoxShape& box, Vec3 scale) {
    // Bullet takes half extents, and a mirroring scale must not make them negative: size 2 at
    // scale -3 gives 3.
    return std::make_unique<btBoxShape>(toBullet(glm::abs(box.size * scale) * 0.5f));
}

Made make(const SphereShape& sphere, Vec3 scale) {
    // A sphere can't be stretched, so the larger of the x and y scales counts.
    return std::make_unique<btSphereShape>(sphere.radius * std::max(std::abs(scale.x), std::abs(scale.y)));
}

Made make(const CapsuleShape& capsule, Vec3 scale) {
    return std::make_unique<btCapsuleShape>(capsule.radius * std::abs(scale.x),
                                            capsule.length * std::abs(scale.y));
}

Made make(const ConvexShape& convex, Vec3 scale) {
    std::vector<btVector3> corners;
    for (const Vec2 point : convex.outline)
        for (const float side : {-0.5f, 0.5f})
            corners.push_back(toBullet(Vec3(point, convex.depth * side) * scale));
    return std::make_unique<PrismHull>(corners);
}

Made make(const MeshShape& source, Vec3 scale) {
    if (source.triangles.size() < 3) return std::make_unique<btEmptyShape>();
    auto mesh = std::make_unique<btTriangleMesh>();
    const auto corner = [&](std::size_t i) {
        return toBullet(source.vertices.at(source.triangles[i]) * scale);
    };
    // One or two indices left over at the end are dropped: seven make two triangles.
    for (std::size_t i = 0; i + 2 < source.triangles.size(); i += 3)
        mesh->addTriangle(corner(i), corner(i + 1), corner(i + 2));
    return std::make_unique<OwningMeshShape>(std::move(mesh));
}

} // namespace

PrismHull::PrismHull(const std::vector<btVector3>& corners) {
    // The false puts off working out the bounds until all the points are in, so the recalculation
    // after the loop is needed.
    for (const btVector3& corner : corners) addPoint(corner, false);
    recalcLocalAabb();
    // The sides run between one corner and the next but one, as the corners come in pairs.
    const std::size_t count = corners.size();
    for (std::size_t i = 0; i + 1 < count; i += 2) {
        const btVector3 along = corners[(i + 2) % count] - corners[i];
        const btScalar length = std::hypot(along.x(), along.y());
        // A repeated outline point has no direction and would divide by zero.
        if (length <= 0.0) continue;
        Side side{btVector3(along.y() / length, -along.x() / length, 0.0), BT_LARGE_FLOAT, -BT_LARGE_FLOAT};
        // Both ends of the span are kept, so it doesn't matter whether across points outward or
        // inward.
        for (const btVector3& corner : corners) {
            side.low = std::min(side.low, corner.dot(side.across));
            side.high = std::max(side.high, corner.dot(side.across));
        }
        sides_.push_back(side);
    }
}

std::unique_ptr<btCollisionShape> makeShape(const Shape& shape, Vec3 scale) {
    return std::visit([scale](const auto& kind) { return make(kind, scale); }, shape);
}

} // namespace tf
