/*
 * Passes changes of a body on to its actor, which exists only while the body is switched on.
 * Switching either way also makes the colliders below look for their nearest running body again.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/bullet/world.h"

namespace tf {

void RigidBody::setMass(float mass) {
    constexpr float lightest = 1e-4f;
    // Zero and negative masses become 0.0001, as Bullet takes a mass of zero for a static body.
    mass_ = std::max(mass, lightest);
    invalidate(true);
}

void RigidBody::setKinematic(bool kinematic) {
    if (std::exchange(kinematic_, kinematic) == kinematic) return;
    velocity_ = angularVelocity_ = {};
    object().endSimulation();
    invalidate(true);
}

void RigidBody::addForceAtPosition(Vec3 force, Vec3 position) {
    addForce(force);
    // An upward force of 2 applied 3 to the right of the centre of mass adds a torque of 6 about
    // z.
    addTorque(glm::cross(position - object().pose().apply(centreOfMass), force));
}

void RigidBody::switchedOn() {
    object().addPoseListener(*this);
    actor_ = &physics().world().addActor(object(), this);
    regroupColliders();
}

void RigidBody::switchedOff() {
    object().removePoseListener(*this);
    object().endSimulation();
    physics().world().removeActor(*std::exchange(actor_, nullptr));
    regroupColliders();
}

void RigidBody::poseChanged(Cause cause) {
    // The simulation never drags a moving body along with its parent.
    if (cause != Cause::simulated || kinematic_) invalidate(cause == Cause::reparented);
}

void RigidBody::invalidate(bool rebuild) {
    if (actor_) actor_->invalidate(rebuild);
}

void RigidBody::regroupColliders() {
    if (object().doomed()) return;
    for (const Ref<Collider>& collider : object().allBelow<Collider>()) collider->invalidate(false);
}

} // namespace tf
