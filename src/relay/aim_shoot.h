#pragma once

#include "combat/aiming.h"

namespace tf {

class Camera;
class groundForce;
class RefrenceKeeper;
class Shoot;
class SwitchWeapon;
class SyncMoveState;
class SyncWeapon;

/// Points the arms of this peer's own ragdoll at the mouse, and works its hook with the right button.
class AimShoot final : public Aiming {
public:
    Ref<Camera> charCam;
    Ref<Shoot> shoot;
    Ref<SwitchWeapon> switchWeapon;
    Ref<RefrenceKeeper> refrenceKeeper;
    Ref<groundForce> GroundForce;

    // Empty until the relay object has started.
    Ref<SyncWeapon> localWeaponSync;
    Ref<SyncMoveState> syncMoveState;

    void Setup(const GameObject& relay);
    /// Launches a hook, unless this press has launched one already.
    void FireGrapple();
    /// Tells the other peers that the hook is gone.
    void announceRelease() const;

private:
    void update(float dt) override;

    void aimGun(Vec2 point);
    void followGrappleButton();
    void springArms();
};

} // namespace tf
