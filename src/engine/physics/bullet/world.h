#pragma once

#include "engine/physics/bullet/actor.h"
#include "engine/physics/bullet/broad_phase.h"
#include "engine/physics/bullet/collision_filter.h"
#include "engine/physics/bullet/contact_tracker.h"
#include "engine/physics/bullet/joint.h"
#include "engine/physics/bullet/narrow_phase.h"
#include "engine/physics/bullet/solver.h"
#include "engine/physics/physics.h"

#include <btBulletDynamicsCommon.h>

#include <chrono>

namespace tf {

/// Bullet's world, kept in step with the physics components of a scene.
class World final {
public:
    World();

    Actor& addActor(GameObject& object, RigidBody* body);
    void removeActor(Actor& actor);
    void addJoint(HingeJoint& hinge);
    void removeJoint(const HingeJoint& hinge);
    /// Has the collider's body and place looked at again before the next step or query.
    void queue(Collider& collider) { staleColliders_.emplace_back(collider); }
    void detach(Collider& collider);
    CollisionFilter& filter() { return filter_; }
    /// The collider's id in this world, given on first asking.
    std::uint64_t idOf(Collider& collider);

    std::vector<ContactEvent> step(float dt);

    /// Hands Bullet's world, brought up to date, to a function.
    template <class Query>
    void ask(Query&& query) {
        refresh();
        timed([&] { query(bullet_); });
    }
    double librarySeconds() const { return libraryTime_.count(); }

private:
    template <class Function>
    void timed(Function&& function) {
        const auto start = std::chrono::steady_clock::now();
        function();
        libraryTime_ += std::chrono::steady_clock::now() - start;
    }

    void refresh();
    void refresh(Collider& collider);
    void sortBodiesParentsFirst();
    void substep(double length, int index);

    btDefaultCollisionConfiguration configuration_;
    NarrowPhase dispatcher_{configuration_};
    BroadPhase broadphase_;
    Solver solver_;
    btDiscreteDynamicsWorld bullet_{&dispatcher_, &broadphase_, &solver_, &configuration_};
    CollisionFilter filter_;
    ContactTracker contacts_;

    std::vector<Ref<Collider>> staleColliders_;
    std::vector<Actor*> staleActors_;
    std::vector<std::unique_ptr<Actor>> actors_;
    std::vector<Actor*> bodies_;
    std::vector<std::unique_ptr<Joint>> joints_;
    bool bodiesSorted_ = true;
    std::uint64_t nextColliderId_ = 1;
    std::chrono::duration<double> libraryTime_{};
};

} // namespace tf
