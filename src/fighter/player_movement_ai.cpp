/*
 * Turns the key flags into forces once per physics step. Each step latches the jump key, walks or
 * brakes, and then tries the wall kick, the ground jump and the wall jump in that order. The jumps
 * share two flags: spaceDepressed, a press still waiting to be used, and jumpable, which a timer
 * gives back after each jump. Contacts come from groundforce, which decides the branches taken.
 */
#include "fighter/player_movement_ai.h"

#include "combat/death.h"
#include "combat/shoot_ai.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "fighter/ground_force_ai.h"
#include "shared/listener.h"
#include "shared/names.h"

namespace tf {
namespace {

// Walking, as shares of a stride, which is the walking force over one step.
constexpr float groundedPush = 2.0f;
constexpr float pushTowardWall = 1.5f;
constexpr float footPush = 0.3f;
constexpr float wallKick = 20 * 0.5f;
constexpr float wallKickBothKeys = 20 * 0.75f;
constexpr float wallReach = 20.0f;

constexpr float groundJumpShare = 0.7f;
constexpr float wallJumpShare = 0.75f;
constexpr float risingWallJumpShare = 0.35f;
constexpr float risingSpeed = 15.0f;
constexpr float jumpFootSpread = 0.025f;
constexpr float wallJumpFootLift = 0.05f;
constexpr float groundJumpRecovery = 0.05f;
constexpr float wallJumpRecovery = 0.4f;
constexpr Loudness jumpLoudness{0.2f};
constexpr Loudness landingLoudness{0.25f};
/// Shorter hops and the stumbles of walking land without a sound.
constexpr float landingAirTime = 0.45f;

constexpr float grappledCrouchWeight = 50000.0f;
constexpr float airWeight = 3500.0f;
constexpr float weighedFallSpeed = 25.0f;

} // namespace

void PlayerMovementAI::physicsStep(float dt) {
    const float stride = walkForce * dt;
    takeFlags();
    suppressBraking(shoot->lClick);
    limitSpeed(stride);
    if (a || d)
        walk(stride);
    else
        brake(groundforce->touchingGround, stride);
    // Has to come before the jumps, since leap() clears spaceDepressed and the kick would then be
    // lost.
    if (spaceDepressed) kickOffWall(stride);
    if (groundforce->touchingObject && jumpable) actOnFooting(dt);
    if (s) body->addForce(axis::down * (groundforce->grappled ? grappledCrouchWeight : crouchWeight) * dt);
    // A ground jump earlier in this step has already cleared both flags, so one press cannot push
    // twice.
    if (groundforce->touchingWall && jumpable && spaceDepressed) wallJump(dt);
    if (!groundforce->touchingWall && !groundforce->touchingObject) fall(dt);
    hearLanding(dt);
}

void PlayerMovementAI::hearLanding(float dt) {
    if (!groundforce->touchingGround) {
        airTime_ += dt;
        return;
    }
    // The exchange resets the count at every step on the ground, so only the first step after a
    // flight can sound: 0.5 s in the air is heard, 0.3 s is not.
    if (std::exchange(airTime_, 0.0f) >= landingAirTime)
        audioSource->playOneShot(land, heard(*this, landingLoudness));
}

void PlayerMovementAI::stopWalking(const Death& death) {
    if (!death.replay) death.whenLimp(*this, [this] { setEnabled(false); });
}

void PlayerMovementAI::takeFlags() {
    if (!s) getDown = 0;
    // The press is held until a jump or fall() clears it, so one made during the recovery time
    // still counts if the fighter keeps its footing.
    spaceDepressed |= std::exchange(space, false);
    if (moving()) grappleSince = false;
}

void PlayerMovementAI::walk(float stride) {
    // Left wins when both keys are held.
    const Vec3 way = a ? axis::left : axis::right;
    if (groundHitL || groundHitR) {
        pushFeet(way * footPush, stride);
        body->addForce(way * groundedPush * stride);
    } else {
        body->addForce(way * (a && wallToward(way) ? pushTowardWall : 1.0f) * stride);
    }
    setGait(*anim, a ? gait::walkLeft : gait::walkRight);
}

void PlayerMovementAI::kickOffWall(float stride) {
    if (!a && !d) return;
    const bool wallLeft = wallToward(axis::left);
    const bool wallRight = wallToward(axis::right);
    // With both keys held, the kick goes away from whichever side has the wall, at 15 strides
    // instead of 10. Walls on both sides, or on neither, give no kick.
    const float kick = (a && d ? wallKickBothKeys : wallKick) * stride;
    if (a && wallRight && !wallLeft) body->addForce(axis::left * kick);
    if (d && wallLeft && !wallRight) body->addForce(axis::right * kick);
}

void PlayerMovementAI::actOnFooting(float dt) {
    if (spaceDepressed) groundJump(dt);
    if (s) crouch(dt);
    liftLeg(dt);
}

void PlayerMovementAI::groundJump(float dt) {
    audioSource->playOneShot(jump, heard(*this, jumpLoudness));
    spreadFeet(footKick(jumpFootSpread, dt));
    // Makes walk() use its airborne push until a foot is marked as grounded again.
    groundHitL = groundHitR = false;
    leap(groundJumpShare, groundJumpRecovery, dt);
}

void PlayerMovementAI::wallJump(float dt) {
    for (const auto& foot : {lFoot, rFoot})
        foot->addForce(foot->object().up() * footKick(wallJumpFootLift, dt));
    // A fighter already rising at 15 or more gets the smaller share, so that chained wall jumps
    // add less speed: 0.75 at a rise of 10, 0.35 at 15.
    leap(body->velocity().y < risingSpeed ? wallJumpShare : risingWallJumpShare, wallJumpRecovery, dt);
}

void PlayerMovementAI::leap(float share, float recovery, float dt) {
    body->addForce(axis::up * jumpPush(share, dt));
    spaceDepressed = jumpable = false;
    after(recovery, [this] { jumpable = true; });
    for (const auto& foot : {footL, footR})
        scene().instantiate(jumpParticle, foot->position()).setParent(foot);
}

void PlayerMovementAI::fall(float dt) {
    // A press with nothing to jump from is dropped, not saved for the landing.
    spaceDepressed = false;
    // The extra weight stops at a fall of 25 units a second; beyond that this method adds no more
    // speed.
    if (body->velocity().y <= -weighedFallSpeed) return;
    for (const auto& limb : downForceLimbs) limb->addForce(axis::down * airWeight * dt);
}

bool PlayerMovementAI::wallToward(Vec3 direction) const {
    return physics().raycast(body->position(), direction, wallReach, layers::groundMask).has_value();
}

} // namespace tf
