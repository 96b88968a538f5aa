/*
 * Turns key changes into forces on the ragdoll's body, feet and jetpack. Frames merely collect the
 * changes; the physics step takes them, walks or brakes, reports the gait, and then either acts on
 * footing or tries the jet. A jump clears jumpable, which sends the next steps down the jet's path
 * until a timer sets it again. Touching ground sets boostable, and a spent charge clears it.
 */
#include "relay/player_movement.h"

#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "relay/ground_force.h"
#include "relay/shoot.h"
#include "relay/sync_move_state.h"

namespace tf {
namespace {

// As shares of a stride.
constexpr float footPush = 0.45f;
constexpr float runningFootPush = 0.85f;

// As shares of the jumping force.
constexpr float jumpShare = 0.5f;
constexpr float jumpFootSpread = 0.1f;
constexpr float jetShare = 0.3f;

constexpr float jumpRecovery = 0.001f;
constexpr int jetStepsPerCharge = 101;

} // namespace

void PlayerMovement::update(float) {
    crouchKey_.watch(*this);
    jumpKey_.watch(*this);
}

void PlayerMovement::physicsStep(float dt) {
    const float stride = walkForce * dt;
    readKeys();
    suppressBraking(shoot->fireButtonDown);
    limitSpeed(stride);
    if (a || d)
        walk(stride);
    else
        brake(groundforce->touchingGround, stride);
    report();

    if (groundforce->touchingGround) boostable = true;
    if (groundforce->touchingObject && jumpable)
        actOnFooting(dt);
    else
        fly(dt);
}

void PlayerMovement::readKeys() {
    a = input().held(Key::A);
    d = input().held(Key::D);
    crouchKey_.apply(*this, s);
    jumpKey_.apply(*this, spaceDepressed);
    if (!s) getDown = 0;
    if (moving()) grappleSince = false;
}

void PlayerMovement::walk(float stride) {
    // Left wins when both keys are held. report() tests them in the same order, so the gait shown
    // and the state announced agree.
    const Vec3 way = a ? axis::left : axis::right;
    if (groundHitL || groundHitR)
        pushFeet(way * (input().held(Key::LeftShift) ? runningFootPush : footPush), stride);
    body->addForce(way * stride);
    setGait(*anim, a ? gait::walkLeft : gait::walkRight);
}

void PlayerMovement::report() const {
    if (!syncMoveState) return;
    syncMoveState->CmdSetState(a   ? moveStates::walkingLeft
                               : d ? moveStates::walkingRight
                                   : moveStates::standing);
}

void PlayerMovement::actOnFooting(float dt) {
    if (spaceDepressed) jump(dt);
    if (s) crouch(dt);
    liftLeg(dt);
}

// The jump uses the press up, so the jet needs a press of its own.
void PlayerMovement::jump(float dt) {
    body->addForce(axis::up * jumpPush(jumpShare, dt));
    spreadFeet(footKick(jumpFootSpread, dt));
    // With jumpable cleared, physicsStep() takes the flying branch even during contact, so no
    // second jump starts before the timer below has run.
    groundHitL = groundHitR = spaceDepressed = jumpable = false;
    after(jumpRecovery, [this] { jumpable = true; });
}

void PlayerMovement::fly(float dt) {
    jetOn = spaceDepressed && boostable && hasJetPack;
    showFlames(jetOn);
    if (!jetOn) return;
    jetpack->addForce(jetpack->object().up() * jumpForce * jetShare * dt);
    jetTimer();
}

void PlayerMovement::jetTimer() {
    log::debug("Jet step {} of {}", jetCounter, jetStepsPerCharge);
    // From 0, the 100th step leaves 100 and returns; the 101st empties the charge. Landing does
    // not touch the counter, so 60 steps before it leave 41 after it.
    if (++jetCounter < jetStepsPerCharge) return;
    jetCounter = 0;
    boostable = false;
}

} // namespace tf
