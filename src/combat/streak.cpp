/*
 * Redraws the picture each frame: turned to the velocity, stretched by the distance from where the
 * flight began or last struck, and faded after a contact.
 */
#include "combat/streak.h"

#include "engine/physics/rigid_body.h"
#include "engine/render/drawable.h"

namespace tf {

void Streak::start() {
    fullScale_ = picture->object().localScale();
    tailEnd_ = object().position();
}

void Streak::contactBegan(const Contact&) {
    struck_ = true;
    tailEnd_ = object().position();
}

void Streak::lateUpdate(float dt) {
    constexpr float shortest = 0.25f;
    constexpr float fadeTime = 0.15f;
    const Vec2 velocity = rb->velocity();
    const float flown = glm::distance(object().drawnPose().position, tailEnd_);

    Pose pose = picture->object().localPose();
    // At rest there is no direction, so the last rotation stays.
    if (velocity != Vec2{}) pose.rotation = rotationZ(angleOf(velocity) - object().angle());
    // With a length of 4, a flight of 2 gives half the scale, and one of 0.5 is held at a quarter.
    pose.scale.x = fullScale_.x * glm::clamp(flown / length, shortest, 1.0f);
    picture->object().setLocalPose(pose);
    if (struck_) picture->color.a = std::max(picture->color.a - dt / fadeTime, 0.0f);
}

} // namespace tf
