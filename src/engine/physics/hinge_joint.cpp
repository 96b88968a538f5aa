/*
 * Enters and leaves the simulation by having the world construct or drop a Joint.
 */
#include "engine/physics/hinge_joint.h"

#include "engine/physics/bullet/world.h"

namespace tf {

float HingeJoint::gap() const {
    return glm::distance(object().pose().apply(anchor_), connectedPose().apply(connectedAnchor()));
}

void HingeJoint::setConnectedAnchor(Vec3 point) {
    if (point == connectedAnchor()) return;
    // The world makes a new Joint once the anchor has moved.
    if (running()) switchedOff();
    connectedFrame_.position = point;
    if (running()) switchedOn();
}

void HingeJoint::awake() {
    // Both halves coincide here, so gap starts at about zero.
    connectedFrame_ = (object().pose() * Pose{anchor_}).relativeTo(connectedPose());
}

void HingeJoint::switchedOn() {
    physics().world().addJoint(*this);
}

void HingeJoint::switchedOff() {
    physics().world().removeJoint(*this);
}

} // namespace tf
