/*
 * Swaps the model in the hand and adjusts the gun's parts to the weapon. fitGun works on the model
 * that hold made, so it must follow a hold with an item that has one.
 */
#include "combat/weapon_mount.h"

#include "combat/item.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "shared/names.h"

namespace tf {

void WeaponMount::hold(const Item& item) {
    if (HandHeldWeapon) {
        // Switched off at once, so that the old model is out of the way even if its destruction
        // completes later.
        HandHeldWeapon->setActive(false);
        HandHeldWeapon->destroy();
    }
    HandHeldWeapon = item.itemModel ? &WeaponHand->scene().instantiate(item.itemModel, *WeaponHand) : nullptr;
}

void WeaponMount::fitGun(const Item& weapon, float feltShareOfMass) {
    constexpr float flashUnit = 0.1f;
    HandHeldWeapon->setLayer(layers::heldWeapon);
    for (GameObject* part : HandHeldWeapon->children()) part->setLayer(layers::heldWeapon);
    muzzleFlash->setLocalScale(weapon.muzzleFlashScale * flashUnit);
    bulletPositioner->setLocalPosition(weapon.muzzlePosition);
    mass->setMass(weapon.mass * feltShareOfMass);
}

} // namespace tf
