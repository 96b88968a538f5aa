#pragma once

#include "engine/scene/component.h"

namespace tf {

class RigidBody;
class ShootAI;
struct Item;

/// Puts an item's model into the hand, and its values into the gun.
class SwitchWeaponAI final : public Component {
public:
    Ref<GameObject> WeaponHand;
    Ref<GameObject> bulletPositioner;
    Ref<GameObject> muzzleFlash;
    Ref<RigidBody> mass;
    Ref<ShootAI> shoot;

    Ref<GameObject> HandHeldWeapon;

    /// Of several switches in one frame, the last holds.
    void Switch(int WeaponIndex);

private:
    void hold(const Item& item);
    void fitGun(const Item& weapon);
};

} // namespace tf
