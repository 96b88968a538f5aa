/*
 * Arms the local ragdoll by catalogue index: any reload stops first, then shooter and hand take
 * the same item.
 */
#include "relay/switch_weapon.h"

#include "combat/weapon_catalogue.h"
#include "relay/shoot.h"

namespace tf {

void SwitchWeapon::Switch(int WeaponIndex) {
    constexpr float feltShareOfMass = 1.0f / 3.0f;
    const Item& weapon = shared<WeaponCatalogue>().item(WeaponIndex);
    shoot->StopReload();
    shoot->equip(weapon);
    hold(weapon);
    fitGun(weapon, feltShareOfMass);
}

} // namespace tf
