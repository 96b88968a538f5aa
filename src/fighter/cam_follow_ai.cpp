#include "fighter/cam_follow_ai.h"

#include "engine/physics/rigid_body.h"

namespace tf {

void CamFollowAI::start() {
    target = object().position();
    object().setPosition({Vec2(target), offset.z});
}

void CamFollowAI::physicsStep(float dt) {
    if (parent) target = parent->position() + axis::right * aside;
    rb->addForce(flat(target - object().position()) * force * dt);
}

} // namespace tf
