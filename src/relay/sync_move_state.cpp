/*
 * Stores the movement or arm state that a command delivers, then raises an RPC without arguments,
 * whose receivers read the stored value and animate or spring the placeholder. At start the two
 * subclasses fill in their references: one at once and by tag, the other after a short delay and
 * from the body it serves. On the owner's peer the first also registers itself with the ragdoll's
 * components.
 */
#include "relay/sync_move_state.h"

#include "combat/aim_shoot_ai.h"
#include "engine/anim/animator.h"
#include "engine/scene/scene.h"
#include "fighter/ground_force_ai.h"
#include "fighter/player_movement_ai.h"
#include "relay/aim_shoot.h"
#include "relay/ground_force.h"
#include "relay/player_movement.h"
#include "relay/player_setup.h"
#include "relay/relay_names.h"
#include "shared/names.h"

namespace tf {

void MoveStateRelay::setState(int state) {
    // Set before the RPC, since `animate` takes no argument and reads this field.
    moveState = state;
    RpcSetAnimation();
}

void MoveStateRelay::setArmState(bool state) {
    armState = state;
    RpcSetArm();
}

void MoveStateRelay::setGrappleState(bool state) {
    grappleState = state;
    RpcSetArmGrapple();
}

void MoveStateRelay::animate() {
    if (hasAuthority()) return;
    if (moveState == moveStates::walkingRight) setGait(*anim, gait::walkRight);
    if (moveState == moveStates::walkingLeft) setGait(*anim, gait::walkLeft);
    if (moveState == moveStates::standing) setGait(*anim, gait::stand);
    // In the air (3) none of the gaits above matches, so the last one stays and only the springs
    // change.
    switchSprings(playerParts, moveState != moveStates::inTheAir, childRag);
}

void SyncMoveState::start() {
    playerParts = scene().allTagged(relayTags::floppy);
    playerArms = scene().allTagged(relayTags::arms);
    playerArmsGrapple = scene().allTagged(relayTags::grappleArms);
    if (!hasAuthority()) return;
    scene().first<PlayerMovement>()->syncMoveState = this;
    scene().first<groundForce>()->syncMoveState = this;
    scene().first<AimShoot>()->syncMoveState = this;
}

void SyncMoveStateAI::start() {
    constexpr float delay = 0.3f;
    after(delay, [this] { findBody(); });
}

void SyncMoveStateAI::findBody() {
    if (hasAuthority()) parent = PlayerSetupAI::servedBy(object());
    // Without a served body the references below stay as they were.
    if (!parent) return;
    playerMovement = parent->find(objects::skeleton)->get<PlayerMovementAI>();
    const GameObject& torso = *parent->find(relayObjects::servedRagdoll);
    groundForce = torso.get<GroundForceAI>();
    aimShoot = torso.get<AimShootAI>();
}

} // namespace tf
