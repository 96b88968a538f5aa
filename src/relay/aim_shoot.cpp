/*
 * Turns the mouse into arm, gun and hook movement on this peer's ragdoll, once a frame. The arm is
 * aimed first, then the gun if the inventory holds one, then the hook button is followed, and last
 * the joint springs are set from the result. What other peers must see goes out as commands
 * through the two sync components, each tested before use because the ragdoll can run without
 * them.
 */
#include "relay/aim_shoot.h"

#include "engine/physics/hinge_joint.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "relay/colours.h"
#include "relay/grapple_activator.h"
#include "relay/ground_force.h"
#include "relay/player_movement.h"
#include "relay/refrence_keeper.h"
#include "relay/shoot.h"
#include "relay/switch_weapon.h"
#include "relay/sync_move_state.h"
#include "relay/sync_weapon.h"

namespace tf {

void AimShoot::Setup(const GameObject& relay) {
    localWeaponSync = relay.get<SyncWeapon>();
}

void AimShoot::update(float) {
    const Vec2 point = charCam->screenToWorld(input().pointerPosition());
    const bool armed = !refrenceKeeper->weaponInventory.empty();
    aimArm(point);
    if (syncMoveState) syncMoveState->CmdSetArmState(armed);
    if (armed) aimGun(point);
    followGrappleButton();
    springArms();
}

void AimShoot::aimGun(Vec2 point) {
    aimHinge(*hinge, *rotationGunManager, point);
    // Stored before holdWeapon, which takes the same value to place the weapon.
    shoot->upsideDown = facesLeft();
    holdWeapon(refrenceKeeper->activeItem(), *switchWeapon->HandHeldWeapon, shoot->upsideDown);
}

void AimShoot::followGrappleButton() {
    if (input().pressed(MouseButton::right)) rightClick = true;
    if (input().released(MouseButton::right)) {
        releaseHook();
        announceRelease();
        rightClick = GroundForce->grappled = false;
    }
    // A press and release within one frame ends here, with nothing thrown. While the button stays
    // down, the lines below run every frame.
    if (!rightClick) return;
    targetL->setRotation(target->rotation());
    FireGrapple();
    scene().first<PlayerMovement>()->grappleSince = true;
}

void AimShoot::FireGrapple() {
    // Reading the flag also clears it, so the later frames of the same press return here.
    if (!std::exchange(fireGrapple, false)) return;
    const Color colour = object().get<Colouriser>()->m_NewColor;
    if (syncMoveState) syncMoveState->CmdSetArmGrappleState(true);
    if (localWeaponSync) localWeaponSync->CmdGrappleFire(grappleLauncher->right(), colour, object());
    // The hook flies on this peer even without a relay object; only the commands above depend on
    // that.
    throwHook(colour, grappleActivator::launchForce, object().get<IDKeeper>()->body);
}

void AimShoot::announceRelease() const {
    if (localWeaponSync) localWeaponSync->CmdGrappleKill();
    if (syncMoveState) syncMoveState->CmdSetArmGrappleState(false);
}

void AimShoot::springArms() {
    constexpr int fixedChildren = 2;
    const bool standing = GroundForce->touchingGround;
    // With one child in the weapon hand both springs go slack; with two or more they hold.
    switchSprings({RHT, location}, WeaponHand->childCount() >= fixedChildren);
    // The grappling arm is sprung only while the button is held and the ragdoll stands, so in the
    // air it hangs loose from the hook.
    GrappleHand->useSpring = GrappleArm->useSpring = rightClick && standing;
    if (!rightClick && standing) GroundForce->stiffen(true);
}

} // namespace tf
