#pragma once

#include "combat/gun.h"
#include "engine/scene/template.h"
#include "relay/step_button.h"

namespace tf {

class AimShoot;
class IDKeeper;
class RefrenceKeeper;
class SyncWeapon;

/// Fires and reloads the gun of this peer's own ragdoll, straight from the mouse and the keyboard, and
/// announces every shot.
class Shoot final : public Gun {
public:
    // How a relay player's shot looks and feels, on its own peer and in a replay.
    static constexpr float recoilFactor = 2.0f;
    static constexpr int flashFrames = 2;

    Ref<AimShoot> aimShoot;
    Ref<IDKeeper> iDKeeper;
    Ref<RefrenceKeeper> refrenceKeeper;
    /// What falls out of the gun in a reload.
    Template looseMagazine;

    bool fireButtonDown = false;
    bool reloading = false;

    void Setup(const GameObject& relay);
    void StopReload();

private:
    void update(float dt) override;
    void physicsStep(float dt) override;

    int& rounds();
    void pullTrigger(const Item& weapon);
    Routine FireBullet();
    Routine Reload();
    void dropMagazine(const Item& weapon, GameObject& mag);

    StepButton<MouseButton> trigger_{MouseButton::left};
    StepButton<Key> reloadKey_{Key::R};
    /// Empty until the relay object has started.
    Ref<SyncWeapon> localWeaponSync;
    /// Numbers each reload, so that an abandoned one cannot finish its successor early.
    int attempt_ = 0;
};

} // namespace tf
