#include "engine/physics/bullet/shapes.h"

#include "engine/physics/bullet/convert.h"

#include <btBulletCollisionCommon.h>

namespace tf {
namespace {

using Made = std::unique_ptr<btCollisionShape>;

/// Bullet's mesh shape only borrows its triangles.
class OwningMeshShape final : public btBvhTriangleMeshShape {
public:
    explicit OwningMeshShape(std::unique_ptr<btTriangleMesh> mesh)
        : btBvhTriangleMeshShape(mesh.get(), false), mesh_(std::move(mesh)) {}

private:
    std::unique_ptr<btTriangleMesh> mesh_;
};

Made make(const BoxShape& box, Vec3 scale) {
    return std::make_unique<btBoxShape>(toBullet(glm::abs(box.size * scale) * 0.5f));
}

Made make(const SphereShape& sphere, Vec3 scale) {
    return std::make_unique<btSphereShape>(sphere.radius * std::max(std::abs(scale.x), std::abs(scale.y)));
}

Made make(const CapsuleShape& capsule, Vec3 scale) {
    return std::make_unique<btCapsuleShape>(capsule.radius * std::abs(scale.x),
                                            capsule.length * std::abs(scale.y));
}

Made make(const ConvexShape& convex, Vec3 scale) {
    auto hull = std::make_unique<btConvexHullShape>();
    for (const Vec2 point : convex.outline)
        for (const float side : {-0.5f, 0.5f})
            hull->addPoint(toBullet(Vec3(point, convex.depth * side) * scale), false);
    hull->recalcLocalAabb();
    return hull;
}

Made make(const MeshShape& source, Vec3 scale) {
    if (source.triangles.size() < 3) return std::make_unique<btEmptyShape>();
    auto mesh = std::make_unique<btTriangleMesh>();
    const auto corner = [&](std::size_t i) {
        return toBullet(source.vertices.at(source.triangles[i]) * scale);
    };
    for (std::size_t i = 0; i + 2 < source.triangles.size(); i += 3)
        mesh->addTriangle(corner(i), corner(i + 1), corner(i + 2));
    return std::make_unique<OwningMeshShape>(std::move(mesh));
}

} // namespace

std::unique_ptr<btCollisionShape> makeShape(const Shape& shape, Vec3 scale) {
    return std::visit([scale](const auto& kind) { return make(kind, scale); }, shape);
}

} // namespace tf
