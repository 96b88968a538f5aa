/*
 * Supplies the forces and gait triggers from which a ragdoll's movement is put together, leaving
 * it to derived classes to decide when each applies. The brake depends on the flag that
 * suppressBraking maintains, so that has to run in each step. Speed is measured on Ragdoll, while
 * the corrections push body.
 */
#include "fighter/locomotion.h"

#include "engine/anim/animator.h"
#include "engine/core/clock.h"
#include "engine/physics/physics.h"

namespace tf {
namespace {

constexpr float counterPush = 2.0f;
constexpr float footLift = 0.05f;
constexpr float brakingPerSpeed = 0.2f;
constexpr float glideTime = 0.5f;

// A jump is 15 pushes, each 20 weaker than the one before.
constexpr float jumpPushes = 15.0f;
// The 15 pushes lose 0, 20, 40 and so on up to 280, which is 140 on average.
constexpr float meanJumpDecay = 140.0f;

constexpr float crouchFootSpread = 9000.0f;
constexpr int crouchSpreadSteps = 60;
constexpr float legLift = 3000.0f;
constexpr float legLiftReach = 5.0f;

} // namespace

void setGait(Animator& animator, std::string_view trigger) {
    for (const std::string_view other : {gait::walkLeft, gait::walkRight, gait::stand})
        if (other != trigger) animator.resetTrigger(other);
    animator.setTrigger(trigger);
}

// The brake stays off for a moment after moving, and after a shot until the fighter has moved again.
void Locomotion::suppressBraking(bool firing) {
    const double now = clock().now();
    // The delay is constant, so the timers stay sorted and only the front needs a look. Each
    // expired timer moves keysTouched into fire, so the second of two that expire together turns
    // fire off.
    while (!fireOffTimes_.empty() && fireOffTimes_.front() <= now) {
        fireOffTimes_.erase(fireOffTimes_.begin());
        fire = std::exchange(keysTouched, false);
    }
    if (firing) {
        // A shot starts no timer of its own, and only an expiring timer can clear fire.
        fire = true;
        keysTouched = false;
    } else if (moving()) {
        fireOffTimes_.push_back(now + glideTime);
        keysTouched = true;
    }
}

void Locomotion::limitSpeed(float stride) {
    const float speed = Ragdoll->velocity().x;
    // The push comes only while the key for that direction is held, so a fighter flung faster than
    // maxSpeed without it keeps its speed.
    if (a && speed < -maxSpeed) body->addForce(axis::right * counterPush * stride);
    if (d && speed > maxSpeed) body->addForce(axis::left * counterPush * stride);
}

void Locomotion::spreadFeet(float force) {
    lFoot->addForce(-lFoot->object().right() * force);
    rFoot->addForce(rFoot->object().right() * force);
}

void Locomotion::pushFeet(Vec3 forward, float stride) {
    for (const auto& foot : {lFoot, rFoot}) foot->addForce((forward + axis::up * footLift) * stride);
}

void Locomotion::brake(bool onGround, float stride) {
    if (!spaceDepressed && onGround && !grappleSince && !fire)
        body->addForce(axis::left * brakingPerSpeed * stride * Ragdoll->velocity().x);
    setGait(*anim, gait::stand);
}

float Locomotion::jumpPush(float share, float dt) const {
    // The share scales the force but not the decay. With half of 40000 this is 15 * (20000 - 140)
    // = 297900 a second, where footKick, which scales both, gives 298950.
    return jumpPushes * (share * jumpForce - meanJumpDecay) * dt;
}

float Locomotion::footKick(float share, float dt) const {
    return jumpPushes * share * (jumpForce - meanJumpDecay) * dt;
}

void Locomotion::crouch(float dt) {
    body->addForce(axis::down * crouchWeight * dt);
    // The weight above presses in every step, but the feet spread only for the first 60, until
    // getDown is set back.
    if (getDown >= crouchSpreadSteps) return;
    spreadFeet(crouchFootSpread * dt);
    ++getDown;
}

void Locomotion::liftLeg(float dt) {
    if (physics().raycast(rLeg->position(), axis::down, legLiftReach))
        rLeg->addForce(axis::up * legLift * dt);
}

} // namespace tf
