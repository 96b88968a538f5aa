#pragma once

#include "engine/physics/collider.h"

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>

#include <vector>

namespace tf {

/// A convex collider of ours: Bullet's hull of an outline's corners, which come in pairs, one for each face
/// of the prism. It knows, in its own frame, the direction across each side of the outline and its span along
/// it, so that telling a box that lies beyond one of its sides takes a few products, not a pass over every
/// corner for every side. Ground is made of these, and in a heap every part of every fighter lies near them.
class PrismHull final : public btConvexHullShape {
public:
    struct Side {
        /// Of unit length, in the plane of the outline.
        btVector3 across;
        btScalar low;
        btScalar high;
    };

    explicit PrismHull(const std::vector<btVector3>& corners);
    const std::vector<Side>& sides() const { return sides_; }

private:
    std::vector<Side> sides_;
};

std::unique_ptr<btCollisionShape> makeShape(const Shape& shape, Vec3 scale);

} // namespace tf
