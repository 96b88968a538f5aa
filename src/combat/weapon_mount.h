#pragma once

#include "engine/scene/game_object.h"

namespace tf {

class RigidBody;
struct Item;

/// The parts of a gun that change with the item that it holds.
class WeaponMount {
public:
    Ref<GameObject> WeaponHand;
    Ref<GameObject> bulletPositioner;
    Ref<GameObject> muzzleFlash;
    Ref<RigidBody> mass;
    Ref<GameObject> HandHeldWeapon;

protected:
    /// Replaces the held model.
    void hold(const Item& item);
    /// Fits muzzle, flash and mass to the weapon that is held, of whose mass the arm feels a share.
    void fitGun(const Item& weapon, float feltShareOfMass);
};

} // namespace tf
