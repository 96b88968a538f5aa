/*
 * Balances this peer's ragdoll in each physics step and makes its limb springs follow whether it
 * touches the ground.
 */
#include "relay/ground_force.h"

#include "engine/scene/scene.h"
#include "relay/relay_names.h"
#include "relay/sync_move_state.h"

namespace tf {

void groundForce::start() {
    playerParts = scene().allTagged(relayTags::floppy);
}

void groundForce::stiffen(bool on) const {
    // The tag can match parts of several ragdolls, so the ID picks out this one's.
    switchSprings(playerParts, on, object().get<ID>());
}

void groundForce::physicsStep(float dt) {
    balance(dt);
    if (!touchingGround && syncMoveState) syncMoveState->CmdSetState(moveStates::inTheAir);
    stiffen(touchingGround);
    findFooting();
}

} // namespace tf
