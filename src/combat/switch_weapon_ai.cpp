#include "combat/switch_weapon_ai.h"

#include "combat/shoot_ai.h"
#include "combat/weapon_catalogue.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "shared/names.h"

namespace tf {

void SwitchWeaponAI::Switch(int WeaponIndex) {
    const Item& item = shared<WeaponCatalogue>().item(WeaponIndex);
    shoot->interrupt();
    hold(item);
    if (item.isWeapon()) fitGun(item);
}

void SwitchWeaponAI::hold(const Item& item) {
    if (HandHeldWeapon) {
        HandHeldWeapon->setActive(false);
        HandHeldWeapon->destroy();
    }
    HandHeldWeapon = item.itemModel ? &scene().instantiate(item.itemModel, *WeaponHand) : nullptr;
}

void SwitchWeaponAI::fitGun(const Item& weapon) {
    constexpr float flashUnit = 0.1f;
    constexpr float feltShareOfMass = 1.0f / 3.0f;
    shoot->equip(weapon);
    HandHeldWeapon->setLayer(layers::heldWeapon);
    for (GameObject* part : HandHeldWeapon->children()) part->setLayer(layers::heldWeapon);
    muzzleFlash->setLocalScale(weapon.muzzleFlashScale * flashUnit);
    bulletPositioner->setLocalPosition(weapon.muzzlePosition);
    mass->setMass(weapon.mass * feltShareOfMass);
}

} // namespace tf
