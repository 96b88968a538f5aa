/*
 * Each physics step takes the fighter's position as the target, pulls a rig that strayed too far
 * back into range, then pushes it with a force that grows with the remaining distance. Without a
 * fighter the last target holds.
 */
#include "fighter/cam_follow_ai.h"

#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"

namespace tf {

void CamFollowAI::start() {
    camera_ = object().get<Camera>();
    target = object().position();
    object().setPosition({Vec2(target), offset.z});
}

void CamFollowAI::physicsStep(float dt) {
    if (parent) target = parent->position() + axis::right * aside;
    keepInView();
    rb->addForce(flat(target - object().position()) * force * dt);
}

void CamFollowAI::keepInView() {
    if (keptWithin <= 0.0f || !parent || !camera_) return;
    const View view = camera_->view();
    // A frame 1600 pixels wide at 20 pixels per unit shows 80 units, so a keptWithin of 0.5 allows
    // 20 to either side.
    const Vec2 room = view.frameSize / view.pixelsPerUnit * 0.5f * keptWithin;
    const Vec2 lead{object().position() - parent->position()};
    const Vec2 kept = glm::clamp(lead, -room, room);
    if (kept != lead) object().setPosition({Vec2(parent->position()) + kept, object().position().z});
}

} // namespace tf
