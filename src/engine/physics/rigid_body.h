#pragma once

#include "engine/scene/game_object.h"

namespace tf {

class Actor;

/// Lets the simulation move its object, within the x-y plane. The public fields are read when the body
/// enters the simulation, which is at the next step or query.
class RigidBody final : public Component, private PoseListener {
public:
    explicit RigidBody(float mass = 1.0f) : mass_(mass) {}

    /// The share of speed lost, as a rate per second.
    float drag = 0.0f;
    float angularDrag = 0.05f;
    float gravityScale = 1.0f;
    /// The moment of inertia per unit of mass; 0 takes that of the colliders.
    float inertia = 0.0f;
    Vec3 centreOfMass{};
    /// 1 for each world axis about which it can turn.
    Vec3 turnsAbout = axis::forward;
    /// If set, a sphere of this radius is swept ahead of the body, so that it cannot pass through thin
    /// things.
    float sweptRadius = 0.0f;

    float mass() const { return mass_; }
    void setMass(float mass);
    /// A kinematic body is moved by writing its object's pose, and by nothing else.
    bool kinematic() const { return kinematic_; }
    void setKinematic(bool kinematic);

    Vec3 position() const { return object().position(); }
    Vec3 velocity() const { return velocity_; }
    void setVelocity(Vec3 velocity) { velocity_ = velocity; }
    /// In radians per second.
    Vec3 angularVelocity() const { return angularVelocity_; }
    void setAngularVelocity(Vec3 velocity) { angularVelocity_ = velocity; }

    /// Forces add up until the next step, which integrates them over its length.
    void addForce(Vec3 force) { force_ += force; }
    void addForceAtPosition(Vec3 force, Vec3 position);
    void addTorque(Vec3 torque) { torque_ += torque; }

private:
    friend class Actor;
    friend class Joint;
    friend class World;

    void switchedOn() override;
    void switchedOff() override;
    void poseChanged(Cause cause) override;
    void invalidate(bool rebuild);
    void regroupColliders();

    float mass_;
    bool kinematic_ = false;
    Vec3 velocity_{};
    Vec3 angularVelocity_{};
    Vec3 force_{};
    Vec3 torque_{};
    Actor* actor_ = nullptr;
};

} // namespace tf
