#pragma once

#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"

#include <optional>

namespace tf {

struct JointSpring {
    float spring = 0.0f; ///< Torque per radian off target.
    float damper = 0.0f; ///< Torque per radian per second.
    float targetPosition = 0.0f;
};

/// Pins its object's body to another so that it can only turn about z. Angles are in degrees from the pose
/// in which the two were built, counter-clockwise. The joint holds for as long as both bodies are there.
class HingeJoint final : public Component {
public:
    /// Pins to the world if `connected` is empty. The `anchor` is local to this object.
    explicit HingeJoint(Ref<RigidBody> connected = {}, Vec3 anchor = {})
        : connectedBody_(connected), anchor_(anchor), toWorld_(!connected) {}

    JointSpring spring;
    bool useSpring = false;
    /// Read when the joint enters the simulation.
    std::optional<Span> limits;

    Ref<RigidBody> connectedBody() const { return connectedBody_; }
    Vec3 anchor() const { return anchor_; }
    /// The same point, local to the connected body.
    Vec3 connectedAnchor() const { return connectedFrame_.position; }
    void setConnectedAnchor(Vec3 point);
    /// How far the two halves of the pin are apart.
    float gap() const;

private:
    friend class Joint;

    void awake() override;
    void switchedOn() override;
    void switchedOff() override;
    Pose connectedPose() const { return connectedBody_ ? connectedBody_->object().pose() : Pose{}; }

    Ref<RigidBody> connectedBody_;
    Vec3 anchor_;
    bool toWorld_;
    Pose connectedFrame_;
};

} // namespace tf
