#pragma once

#include "engine/net/network_behaviour.h"
#include "relay/identity.h"

namespace tf {

class AimShootAI;
class Animator;
class GroundForceAI;
class PlayerMovementAI;

namespace moveStates {
inline constexpr int walkingRight = 0;
inline constexpr int walkingLeft = 1;
inline constexpr int standing = 2;
inline constexpr int inTheAir = 3;
} // namespace moveStates

/// Carries how a ragdoll moves and holds its arms to the other peers, which animate and spring its
/// placeholder to match.
class MoveStateRelay : public NetworkBehaviour {
public:
    /// Of the placeholder's reference skeleton.
    Ref<Animator> anim;
    Parts playerParts;
    Parts playerArms;
    Parts playerArmsGrapple;
    /// If set, only the parts that bear its number are the placeholder's.
    Ref<ID> childRag;

    SyncVar<int> moveState{this};
    SyncVar<bool> armState{this};
    SyncVar<bool> grappleState{this};

    /// Rule: one of the `moveStates`. The two after it take either state.
    Command<int> CmdSetState{this, "CmdSetState", &MoveStateRelay::setState, &MoveStateRelay::isMoveState};
    Command<bool> CmdSetArmState{this, "CmdSetArmState", &MoveStateRelay::setArmState};
    Command<bool> CmdSetArmGrappleState{this, "CmdSetArmGrappleState", &MoveStateRelay::setGrappleState};

private:
    bool isMoveState(int state) const {
        return state >= moveStates::walkingRight && state <= moveStates::inTheAir;
    }
    void setState(int state);
    void setArmState(bool state);
    void setGrappleState(bool state);
    void animate();
    void springArm() { switchSprings(playerArms, armState, childRag); }
    void springGrappleArm() { switchSprings(playerArmsGrapple, grappleState, childRag); }

    Rpc<> RpcSetAnimation{this, "RpcSetAnimation", &MoveStateRelay::animate};
    Rpc<> RpcSetArm{this, "RpcSetArm", &MoveStateRelay::springArm};
    Rpc<> RpcSetArmGrapple{this, "RpcSetArmGrapple", &MoveStateRelay::springGrappleArm};
};

/// Finds its parts by their tags, and on the owner's peer offers itself to the ragdoll there.
class SyncMoveState final : public MoveStateRelay {
private:
    void start() override;
};

/// Is given its parts by the template, and on the owner's peer notes the components of the body it serves.
class SyncMoveStateAI final : public MoveStateRelay {
public:
    Ref<GameObject> parent;
    Ref<PlayerMovementAI> playerMovement;
    Ref<GroundForceAI> groundForce;
    Ref<AimShootAI> aimShoot;

private:
    void start() override;
    void findBody();
};

} // namespace tf
