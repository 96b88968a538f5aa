#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

class btDiscreteDynamicsWorld;

namespace tf {

/// One solid thing as Bullet sees it: a RigidBody with its colliders, or a collider without a body.
/// Changes are noted at once and carried out by `refresh`, before the next step or query.
class Actor final {
public:
    struct Piece {
        Collider* collider;
        Pose placement; ///< Relative to the centre of mass, at world scale.
    };

    Actor(btDiscreteDynamicsWorld& world, std::vector<Actor*>& stale, GameObject& object, RigidBody* body);
    ~Actor();

    static Actor& of(const btCollisionObject& solid) { return *static_cast<Actor*>(solid.getUserPointer()); }
    /// The layers of its colliders, one bit each. Kept on Bullet's object, so that the queries, which ask it
    /// of every solid they pass, need not go through the colliders.
    static unsigned layersOf(const btCollisionObject& solid) {
        return static_cast<unsigned>(solid.getUserIndex());
    }

    GameObject& object() const { return object_; }
    RigidBody* body() const { return body_; }
    btRigidBody& solid() { return solid_; }
    bool moves() const { return body_ && !body_->kinematic(); }
    const std::vector<Piece>& pieces() const { return pieces_; }
    /// The collider that Bullet means by a child index. There must be one.
    Collider& colliderAt(int index) const;
    /// The centre of mass, turned like the object, at scale 1.
    Pose frame() const;

    void add(Collider& collider);
    void remove(Collider& collider);
    bool hasShifted(const Collider& collider) const;
    /// Without `rebuild` it is only teleported to its object.
    void invalidate(bool rebuild);
    bool needsRebuild() const { return needsRebuild_; }
    void refresh();

    void beginStep();
    void applyForces();
    void endStep();

private:
    Pose placementOf(const Collider& collider) const;
    void rebuild();
    unsigned layers() const;
    btCollisionShape& buildShape();
    void applyBodySettings();

    btDiscreteDynamicsWorld& world_;
    std::vector<Actor*>& stale_;
    GameObject& object_;
    RigidBody* body_;
    std::vector<Piece> pieces_;
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    btEmptyShape noShape_;
    btRigidBody solid_{0.0, nullptr, &noShape_};
    btTransform beforeStep_;
    bool queued_ = false;
    bool needsRebuild_ = false;
};

} // namespace tf
